/*
 * Runs small scripted HTTP and SMTP servers on the loopback address. LoopbackServer owns the
 * listening socket and a thread that accepts a connection, hands it to the derived class's Serve
 * and closes it, so connections are served one at a time. What Serve saw is stored under mutex_,
 * and the test's thread gets copies. Since the thread uses members of the derived class, that
 * class calls Begin once they are set up and End in its own destructor.
 */
#include "fake_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bistro_test {
namespace {
// Returns a listening socket that the caller must close and puts its port in port. On failure it
// throws and leaves no socket open.
int ListenOnLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below tells which.
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        throw std::runtime_error("bind or listen failed");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

LoopbackServer::LoopbackServer() { listen_ = ListenOnLoopback(port_); }

LoopbackServer::~LoopbackServer() {
    // The derived destructor has already stopped the thread, and a second End finds nothing to
    // join. The socket is closed only afterwards because the thread polls it.
    End();
    if (listen_ >= 0) close(listen_);
}

void LoopbackServer::Begin() {
    thread_ = std::thread([this] {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // The wait is cut to 20 ms so that stop_ is looked at again even when nobody connects.
            if (poll(&p, 1, 20) <= 0) continue;
            int fd = accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            // Bytes left over from the last connection must not be read as the start of this one.
            buffer_.clear();
            Serve(fd);
            close(fd);
        }
    });
}

void LoopbackServer::End() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

// Adds at least one byte to buffer_ and returns true, or returns false on an error, when the peer
// has closed, or when the server is stopping.
bool LoopbackServer::Fill(int fd) {
    while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, 20);
        if (r < 0) return false;
        if (r == 0) continue;
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        buffer_.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    return false;
}

// Gives the next line without its CRLF. A read may bring in more than one line; the rest stays in
// buffer_ for the next call, which is how a body that arrives with its headers reaches ReadBytes.
bool LoopbackServer::ReadLine(int fd, std::string& line) {
    for (;;) {
        auto end = buffer_.find("\r\n");
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 2);
            return true;
        }
        if (!Fill(fd)) return false;
    }
}

bool LoopbackServer::ReadBytes(int fd, std::size_t n, std::string& out) {
    while (buffer_.size() < n)
        if (!Fill(fd)) return false;
    out = buffer_.substr(0, n);
    buffer_.erase(0, n);
    return true;
}

void LoopbackServer::SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return, where SIGPIPE would end the whole test process.
        ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Binds a free port and lets it go again, which gives a number that nobody is listening on.
int ClosedPort() {
    int port = 0;
    int fd = ListenOnLoopback(port);
    close(fd);
    return port;
}

FakeHttpServer::FakeHttpServer(std::function<HttpReply(const HttpRequestSeen&)> reply) : reply_(std::move(reply)) {
    Begin();
}

// Can't be left to the base destructor: by then reply_ and requests_ would be gone while the
// thread might still be in Serve.
FakeHttpServer::~FakeHttpServer() { End(); }

std::vector<HttpRequestSeen> FakeHttpServer::requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void FakeHttpServer::Serve(int fd) {
    HttpRequestSeen req;
    std::string line;
    if (!ReadLine(fd, line)) return;
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the method is the first 3 characters and
    // the path the 2 from position 4.
    auto sp1 = line.find(' '), sp2 = line.rfind(' ');
    req.method = line.substr(0, sp1);
    req.path = line.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t length = 0;
    while (ReadLine(fd, line) && !line.empty()) {
        auto colon = line.find(':');
        std::string name = line.substr(0, colon);
        // Header names may come in any case. The cast matters because tolower is undefined for
        // negative char values.
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        if (name == "content-length") length = std::stoul(value);
        if (name == "content-type") req.contentType = value;
    }
    // Without a Content-Length the body stays empty. A body that breaks off early leaves the
    // request unrecorded.
    if (length && !ReadBytes(fd, length, req.body)) return;
    {
        // Recorded before the reply goes out, so a client that has its answer finds the request in
        // requests(). The lock ends before reply_ runs, so the callback may call requests()
        // itself.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(req);
    }
    HttpReply reply = reply_(req);
    if (reply.hang) {
        std::string rest;
        // Sends nothing and drops what still comes, until the client gives up or the server stops.
        while (!stopping() && ReadBytes(fd, 1, rest)) {
        }
        return;
    }
    SendAll(fd, "HTTP/1.1 " + std::to_string(reply.status) +
                    " Scripted\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(reply.body.size()) +
                    "\r\nConnection: close\r\n\r\n" + reply.body);
}

FakeSmtpServer::FakeSmtpServer(bool rejectRecipient) : rejectRecipient_(rejectRecipient) { Begin(); }

FakeSmtpServer::~FakeSmtpServer() { End(); }

std::vector<SmtpSession> FakeSmtpServer::sessions() {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessions_;
}

void FakeSmtpServer::Serve(int fd) {
    SmtpSession s;
    bool recorded = false;
    // Compares the start of the line in upper case, so word itself must be given in upper case.
    auto starts = [](const std::string& line, const char* word) {
        std::string upper = line.substr(0, std::char_traits<char>::length(word));
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper == word;
    };
    SendAll(fd, "220 fake.test ESMTP\r\n");
    std::string line;
    while (ReadLine(fd, line)) {
        if (starts(line, "EHLO") || starts(line, "HELO")) {
            s.ehlo = line;
            SendAll(fd, "250-fake.test\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n");
        } else if (starts(line, "AUTH PLAIN")) {
            // "AUTH PLAIN " is 11 characters. The credentials follow on the same line or, after
            // the 334 prompt, on the next one.
            std::string rest = line.size() > 11 ? line.substr(11) : "";
            if (rest.empty()) {
                SendAll(fd, "334 \r\n");
                if (!ReadLine(fd, rest)) break;
            }
            s.auth = DecodeBase64(rest);
            SendAll(fd, "235 2.7.0 Authentication successful\r\n");
        } else if (starts(line, "MAIL FROM:")) {
            // Keeps everything after the colon as sent, brackets and parameters included.
            s.mailFrom = line.substr(10);
            SendAll(fd, "250 OK\r\n");
        } else if (starts(line, "RCPT TO:")) {
            s.rcptTo = line.substr(8);
            SendAll(fd, rejectRecipient_ ? "550 5.1.1 No such user here\r\n" : "250 OK\r\n");
        } else if (starts(line, "DATA")) {
            SendAll(fd, "354 End data with <CR><LF>.<CR><LF>\r\n");
            std::string data;
            // A lone dot ends the message. The sender doubles a dot that begins a line, so "..x"
            // is stored as ".x".
            while (ReadLine(fd, line) && line != ".")
                data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
            s.data = data;
            {
                // Stored before the 250, so a client that was told "queued" finds its message
                // here; quit is still false at this point.
                std::lock_guard<std::mutex> lock(mutex_);
                sessions_.push_back(s);
            }
            recorded = true;
            SendAll(fd, "250 OK queued\r\n");
        } else if (starts(line, "QUIT")) {
            s.quit = true;
            SendAll(fd, "221 Bye\r\n");
            break;
        } else if (starts(line, "RSET") || starts(line, "NOOP")) {
            SendAll(fd, "250 OK\r\n");
        } else {
            SendAll(fd, "502 Command not implemented\r\n");
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The last entry is this connection's own, as no other is served meanwhile, so only quit needs
    // bringing up to date. A connection that sent no message gets its entry here.
    if (recorded) sessions_.back().quit = s.quit;
    else sessions_.push_back(s);
}

// Looks every 5 ms, up to 400 times, so it gives up after about 2 s. The lock is let go before
// each sleep so the server can add its session. An entry may be counted before its QUIT has come.
bool FakeSmtpServer::WaitForSessions(std::size_t n) {
    for (int i = 0; i < 400; ++i) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (sessions_.size() >= n) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Gathers 6 bits a character and puts out a byte whenever 8 are there. For "TWE=", T (19) and W
// (22) make 12 bits: the top 8 are 77, "M", and 4 stay. E (4) makes 10: the top 8 are 97, "a", and
// the last 2 are dropped.
std::string DecodeBase64(const std::string& text) {
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        int d;
        if (c >= 'A' && c <= 'Z') d = c - 'A';
        else if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
        else if (c >= '0' && c <= '9') d = c - '0' + 52;
        else if (c == '+') d = 62;
        else if (c == '/') d = 63;
        else continue;  // '=', line breaks
        // Old bits run off the top of the unsigned value, which is well defined; the mask below
        // keeps only the wanted 8.
        value = (value << 6) | static_cast<unsigned>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace bistro_test
