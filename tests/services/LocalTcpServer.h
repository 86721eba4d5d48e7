#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP-ish server on 127.0.0.1 for failure tests: it accepts every connection and either
// never answers (a hung backend) or, once a request's headers are in, sends one fixed answer
// and closes. It stops with the test.
class LocalTcpServer {
  public:
    explicit LocalTcpServer(std::optional<std::string> answer);
    ~LocalTcpServer();
    LocalTcpServer(const LocalTcpServer&) = delete;
    LocalTcpServer& operator=(const LocalTcpServer&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/parse"; }
    int accepted() const { return accepted_.load(); }

    // A loopback port that nobody listens on: connecting to it is refused.
    static int closedPort();

  private:
    struct Client {
        int fd;
        std::string received;
    };

    void run();
    void serve(Client& client);

    std::optional<std::string> answer_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::vector<Client> clients_;
    std::thread thread_;
};
