/*
 * Answers POST requests on a loopback port from accounts and gift codes held in memory. A request
 * is logged first, then gets the oldest reply scripted for its path or, when none is waiting, the
 * body that Answer builds while it reads and changes the accounts. Reward claims go through
 * DueIndex, which picks the one index owed, and TiersOf, which turns it into flags. Requests run
 * off the test's thread, so both sides share the state under one mutex.
 */
#include "support/game_web_server.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace bistro_test {

namespace {

// Gives fallback for a field that is missing, empty, out of int's range or not a number to its
// last character: "12" gives 12, but "12x" is read for two characters out of three and gives
// fallback.
int IntField(const std::map<std::string, std::string>& form, const std::string& name, int fallback) {
    auto it = form.find(name);
    if (it == form.end()) return fallback;
    try {
        std::size_t used = 0;
        const int value = std::stoi(it->second, &used);
        return used == it->second.size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// The tiers a claim index covers (1 tier 1, 2 tier 2, 3 tier 3, 4 tiers 1 and 2, 5 tiers 2 and 3,
// 6 all three), as the client numbers them.
std::vector<int> TiersOf(int index) {
    // The values are positions in hasGotReward, so they start at 0: index 5 gives {1, 2}, which
    // are tiers 2 and 3.
    switch (index) {
        case 1: return {0};
        case 2: return {1};
        case 3: return {2};
        case 4: return {0, 1};
        case 5: return {1, 2};
        case 6: return {0, 1, 2};
        default: return {};
    }
}

// The claim the server owes for the progress and the tiers taken; 0 when none.
int DueIndex(int progress, const int got[3]) {
    // The thresholds 7, 3 and 1 are tried from the highest, and one claim gathers the lower tiers
    // still open. Progress 7 with only tier 1 taken owes 5 (tiers 2 and 3); progress 3 with
    // nothing taken owes 4.
    if (progress >= 7) {
        if (got[2]) return 0;
        return got[1] ? 3 : (got[0] ? 5 : 6);
    }
    if (progress >= 3) {
        if (got[1]) return 0;
        return got[0] ? 2 : 4;
    }
    if (progress >= 1) return got[0] ? 0 : 1;
    return 0;
}

}  // namespace

GameWebServer::GameWebServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::map<std::string, std::string> form;
        for (const auto& [name, value] : req.params) form[name] = value;
        std::optional<Reply> scripted;
        {
            // The lock must end with this block: Answer takes the same non-recursive mutex, and a
            // delayed reply would otherwise keep the test from reading the log while it waits.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back({req.path, form});
            auto it = scripted_.find(req.path);
            if (it != scripted_.end() && !it->second.empty()) {
                scripted = it->second.front();
                it->second.erase(it->second.begin());
            }
        }
        // A scripted reply leaves accounts and gift codes as they were, since Answer is not
        // reached.
        if (scripted) {
            if (scripted->delaySeconds > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(scripted->delaySeconds));
            res.status = scripted->status;
            res.set_content(scripted->body, "text/plain");
            return;
        }
        int status = 200;
        const std::string body = Answer(req.path, form, status);
        res.status = status;
        res.set_content(body, "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("GameWebServer: no loopback port to listen on");
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Connections are queued from the bind on; waiting for the loop keeps a quick stop from racing it.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

GameWebServer::~GameWebServer() {
    // The stop comes before the join, because it is what ends the loop the thread runs.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string GameWebServer::address() const { return "127.0.0.1:" + std::to_string(port_); }

void GameWebServer::AddCode(const std::string& code, const std::string& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    codes_[code] = answer;
}

GameWebServer::Account& GameWebServer::AddAccount(const std::string& inviteCode, int inviteProgress) {
    std::lock_guard<std::mutex> lock(mutex_);
    Account a;
    a.userid = nextUserId_++;
    a.inviteCode = inviteCode;
    a.inviteProgress = inviteProgress;
    // The reference points into the map and stays valid as more accounts are added, since std::map
    // does not move its elements.
    return accounts_[a.userid] = a;
}

std::optional<GameWebServer::Account> GameWebServer::FindAccount(int userid) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(userid);
    if (it == accounts_.end()) return std::nullopt;
    return it->second;
}

void GameWebServer::SetInviteProgress(int userid, int progress, bool got1, bool got2, bool got3) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(userid);
    if (it == accounts_.end()) return;
    it->second.inviteProgress = progress;
    it->second.hasGotReward[0] = got1;
    it->second.hasGotReward[1] = got2;
    it->second.hasGotReward[2] = got3;
}

void GameWebServer::ScriptNext(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_[path].push_back(std::move(reply));
}

std::vector<GameWebServer::Request> GameWebServer::requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<GameWebServer::Request> GameWebServer::requests(const std::string& path) {
    std::vector<Request> out;
    // The other overload takes the lock and returns a copy, so this one must not hold mutex_
    // itself, and moving out of the copy leaves the log whole.
    for (Request& r : requests())
        if (r.path == path) out.push_back(std::move(r));
    return out;
}

GameWebServer::Account* GameWebServer::AccountOf(const std::map<std::string, std::string>& form) {
    // The caller holds mutex_. A missing or malformed id becomes -1, which matches no account, as
    // ids count up from 1001.
    auto it = accounts_.find(IntField(form, "id", -1));
    return it == accounts_.end() ? nullptr : &it->second;
}

std::string GameWebServer::TiersJson(const Account& a) {
    return "{\"inviteProgress\":" + std::to_string(a.inviteProgress) +
           ",\"hasGotReward_1\":" + std::to_string(a.hasGotReward[0]) +
           ",\"hasGotReward_2\":" + std::to_string(a.hasGotReward[1]) +
           ",\"hasGotReward_3\":" + std::to_string(a.hasGotReward[2]) + "}";
}

std::string GameWebServer::AccountJson(const Account& a) {
    return "{\"userid\":" + std::to_string(a.userid) + ",\"inviteCode\":\"" + a.inviteCode +
           "\",\"inviteProgress\":" + std::to_string(a.inviteProgress) +
           ",\"hasGotReward_1\":" + std::to_string(a.hasGotReward[0]) +
           ",\"hasGotReward_2\":" + std::to_string(a.hasGotReward[1]) +
           ",\"hasGotReward_3\":" + std::to_string(a.hasGotReward[2]) +
           ",\"hasGotInvitedReward\":" + std::to_string(a.hasGotInvitedReward) + "}";
}

std::string GameWebServer::Answer(const std::string& path, const std::map<std::string, std::string>& form,
                                  int& status) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (path == "/friend/register/") {
        Account a;
        a.userid = nextUserId_++;
        char code[16];
        // The first id, 1001, gives 7926919, cut to its last six digits: "BX926919". Neighbouring
        // ids get different codes because 7919 shares no factor with 1000000.
        std::snprintf(code, sizeof code, "BX%06d", (a.userid * 7919) % 1000000);
        a.inviteCode = code;
        accounts_[a.userid] = a;
        return AccountJson(a);
    }
    if (path == "/friend/inviteProgress/") {
        Account* a = AccountOf(form);
        return a ? TiersJson(*a) : "FALSE";
    }
    if (path == "/friend/getReward/") {
        Account* a = AccountOf(form);
        const int index = IntField(form, "index", 0);
        // Only the claim that is due now is granted: a repeated or invented index is refused.
        if (!a || index == 0 || index != DueIndex(a->inviteProgress, a->hasGotReward)) return "FALSE";
        for (int tier : TiersOf(index)) a->hasGotReward[tier] = 1;
        return TiersJson(*a);
    }
    if (path == "/friend/invited/") {
        Account* a = AccountOf(form);
        auto it = form.find("inviteCode");
        if (!a || it == form.end() || a->hasGotInvitedReward) return "FALSE";
        // An account's own code does not count. The flag and the friend's progress change only on
        // a match, so an unknown code can be followed by another try, while a second success is
        // refused above.
        for (auto& [id, other] : accounts_)
            if (id != a->userid && other.inviteCode == it->second) {
                a->hasGotInvitedReward = 1;
                ++other.inviteProgress;
                return "TRUE";
            }
        return "FALSE";
    }
    if (path == "/cdk/") {
        auto field = form.find("cdk");
        if (field == form.end()) return "FALSE";
        auto code = codes_.find(field->second);
        if (code == codes_.end()) return "FALSE";
        // The answer is copied out before the erase destroys it; the erase makes the code good for
        // one use.
        std::string answer = code->second;
        codes_.erase(code);
        return answer;
    }
    // Only an unknown path changes the status; a refused command answers "FALSE" with 200.
    status = 404;
    return "not found";
}

}  // namespace bistro_test
