// The game web server's answers: a server on this machine answers every post with the input's text
// (after its first byte, which picks the request: registration, invitation progress, reward claim,
// gift code, friend's code). The player-data kind takes the answer as it takes the real server's.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "fuzz_app.h"
#include "platform/web/web_manager.h"
#include "engine/store/pref_store.h"
#include "shell/save/player_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/save/player_user_data.h"

namespace {

// Guards answer, which the fuzzing thread sets for each input and the server thread reads for each
// reply.
std::mutex answerLock;
std::string answer;

// Answers each request on the connection with the current answer; one connection at a time.
void Serve(int listener) {
    for (;;) {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd < 0) continue;
        std::string request;
        char buf[4096];
        // Total bytes the request should have, npos until its blank line has arrived. With the
        // blank line at offset 120 and a Content-Length of 30, need becomes 120 + 4 + 30 = 154.
        std::size_t need = std::string::npos;
        while (true) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
            const std::size_t head = request.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            if (need == std::string::npos) {
                std::size_t length = 0;
                const std::size_t at = request.find("Content-Length: ");
                // 16 is the length of "Content-Length: "; stoul stops at the carriage return after
                // the digits. A match past head belongs to the body and is ignored, and without
                // the header the length stays 0.
                if (at != std::string::npos && at < head) length = std::stoul(request.substr(at + 16));
                need = head + 4 + length;
            }
            if (request.size() >= need) break;
        }
        std::string body;
        {
            // Copied under the lock, so that the lock is not held while the reply is written to
            // the socket.
            std::lock_guard<std::mutex> hold(answerLock);
            body = answer;
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body;
        // write may take just part of the reply, so the loop goes on from the first unsent byte
        // and gives up when the client has gone.
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t n = write(fd, reply.data() + sent, reply.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(fd);
    }
}

// Binds to port 0 on the loopback address, which lets the system pick a free port, so several fuzz
// processes can run side by side; getsockname then tells which one it was. The thread is detached
// because Serve loops without end.
int StartServer() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener, 16) != 0)
        __builtin_trap();
    socklen_t size = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &size);
    std::thread(Serve, listener).detach();
    return ntohs(addr.sin_port);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Application& app = bistro_fuzz::App();
    // Runs on the first input alone: later inputs reuse the same server and port, and just the
    // answer changes.
    static const int port = [&app] {
        const int p = StartServer();
        app.settings().Set(bistro::WebManager::Outer_IP_Setting, "127.0.0.1:" + std::to_string(p));
        return p;
    }();
    (void)port;
    const bistro_fuzz::Input in = bistro_fuzz::Split(data, size);
    {
        // Set before any request goes out, so the server replies with this input's text.
        std::lock_guard<std::mutex> hold(answerLock);
        answer = in.text;
    }
    bistro::PlayerUserData user;
    // Registered, so that every request is sent; the registration itself is one of the requests.
    if (in.choice % 5 != 0) {
        // The account is stored as the kind's own JSON and read back through ReadOrRecover, the
        // way a saved one is. The rewards are marked as not yet taken.
        bistro::Json account = {{"userid", 7}, {"inviteCode", "ABCDEF"}, {"inviteProgress", 3}, {"hasGotReward_1", 0},
                                {"hasGotReward_2", 0}, {"hasGotReward_3", 0}, {"hasGotInvitedReward", 0}};
        app.prefs().SetString(bistro::PlayerPrefsKeys::Player_Prefs_Key_User, account.dump());
        user.ReadOrRecover();
    }
    switch (in.choice % 5) {
        case 0: user.Register(); break;
        case 1: user.LoadInviteProgress(); break;
        case 2: user.GetReward(); break;
        case 3: user.PostCDK("0123456789abcdefABCDEF0123456789"); break;
        default: user.PostInvitationCode("QWERTY"); break;
    }
    // Ticks until no request is in flight. The sleep gives the server thread time to answer, and
    // the limit of 2000 frames, at least 0.4 seconds of sleeping, keeps one input from hanging the
    // run.
    for (int frame = 0; frame < 2000 && app.http().inFlight() > 0; ++frame) {
        app.Tick(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    app.Tick(1.0f / 60);
    bistro::PlayerData::TakeDamageReports();
    return 0;
}
