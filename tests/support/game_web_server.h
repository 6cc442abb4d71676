// A stand-in for the game's web server, on 127.0.0.1 inside the test's process: it answers the
// five commands the account side posts (friend/register, friend/inviteProgress, friend/getReward,
// friend/invited, cdk) as a real server would, from accounts it keeps and gift codes the test
// scripts, and records every request. A test can also script the next answer of one command
// outright (an error page, an empty body, a status other than 200, a reply that never comes).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace bistro_test {

class GameWebServer {
public:
    // One account as the server keeps it.
    struct Account {
        int userid = 0;
        std::string inviteCode;
        int inviteProgress = 0;  // friends who entered this account's code
        int hasGotReward[3] = {0, 0, 0};
        int hasGotInvitedReward = 0;
    };
    // A request as it arrived: the path ("/cdk/") and the form's fields.
    struct Request {
        std::string path;
        std::map<std::string, std::string> form;
    };
    // An answer given instead of the server's own.
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0;  // the reply waits this long (past the client's time-out: none comes)
    };

    // Listens on a free loopback port and serves on its own thread until destroyed.
    GameWebServer();
    ~GameWebServer();
    GameWebServer(const GameWebServer&) = delete;
    GameWebServer& operator=(const GameWebServer&) = delete;

    int port() const { return port_; }
    // "127.0.0.1:<port>", the form the client's address setting takes.
    std::string address() const;

    // A gift code the server knows, and the answer its first redemption gives ("3", "1..."); a
    // code redeemed once, or never added, answers "FALSE".
    void AddCode(const std::string& code, const std::string& answer);
    // An account made by the test (as if another player had registered), answered by id.
    Account& AddAccount(const std::string& inviteCode, int inviteProgress = 0);
    // The account of that id, if the server has one.
    std::optional<Account> FindAccount(int userid);
    // Sets the progress the server reports for the account, and the tiers it has taken.
    void SetInviteProgress(int userid, int progress, bool got1 = false, bool got2 = false, bool got3 = false);
    // The next request to that path ("/cdk/") gets this reply instead of the server's own.
    void ScriptNext(const std::string& path, Reply reply);

    std::vector<Request> requests();
    // The requests to that path, in order.
    std::vector<Request> requests(const std::string& path);

private:
    std::string Answer(const std::string& path, const std::map<std::string, std::string>& form, int& status);
    Account* AccountOf(const std::map<std::string, std::string>& form);
    static std::string TiersJson(const Account& a);
    static std::string AccountJson(const Account& a);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::map<int, Account> accounts_;
    std::map<std::string, std::string> codes_;  // unredeemed gift codes and their answers
    std::map<std::string, std::vector<Reply>> scripted_;
    int nextUserId_ = 1001;
};

}  // namespace bistro_test
