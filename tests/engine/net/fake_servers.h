// Small servers on 127.0.0.1 for the network tests: an HTTP server and an SMTP server that
// answer by script and record what they were sent. Each serves on its own thread until destroyed.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bistro_test {

// Accepts connections on a free loopback port and hands each to Serve on the server's thread.
class LoopbackServer {
public:
    LoopbackServer();
    virtual ~LoopbackServer();
    int port() const { return port_; }

protected:
    void Begin();  // derived constructors call this when ready
    void End();    // derived destructors call this first
    virtual void Serve(int fd) = 0;
    // A line ending in CRLF (returned without it); false on close, error or shutdown.
    bool ReadLine(int fd, std::string& line);
    // Exactly n bytes (after what ReadLine buffered); false on close.
    bool ReadBytes(int fd, std::size_t n, std::string& out);
    static void SendAll(int fd, const std::string& text);
    bool stopping() const { return stop_.load(); }

private:
    bool Fill(int fd);
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::string buffer_;
};

// A port nothing listens on.
int ClosedPort();

struct HttpRequestSeen {
    std::string method, path, contentType, body;
};

struct HttpReply {
    int status = 200;
    std::string body;
    bool hang = false;  // keep the connection open and never answer
};

class FakeHttpServer : public LoopbackServer {
public:
    explicit FakeHttpServer(std::function<HttpReply(const HttpRequestSeen&)> reply);
    ~FakeHttpServer() override;
    std::vector<HttpRequestSeen> requests();

private:
    void Serve(int fd) override;
    std::function<HttpReply(const HttpRequestSeen&)> reply_;
    std::mutex mutex_;
    std::vector<HttpRequestSeen> requests_;
};

struct SmtpSession {
    std::string ehlo, auth, mailFrom, rcptTo, data;
    bool quit = false;
};

class FakeSmtpServer : public LoopbackServer {
public:
    // rejectRecipient: answers RCPT with 550.
    explicit FakeSmtpServer(bool rejectRecipient = false);
    ~FakeSmtpServer() override;
    // One entry per mail taken (recorded when its data has arrived) and per connection that
    // ended without one.
    std::vector<SmtpSession> sessions();
    // Waits (bounded) until at least n entries are there.
    bool WaitForSessions(std::size_t n);

private:
    void Serve(int fd) override;
    bool rejectRecipient_;
    std::mutex mutex_;
    std::vector<SmtpSession> sessions_;
};

std::string DecodeBase64(const std::string& text);

}  // namespace bistro_test
