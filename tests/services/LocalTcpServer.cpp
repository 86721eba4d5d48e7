/*
 * Runs a small loopback server on its own thread. The constructor binds and listens before it
 * starts the thread, so a client can connect as soon as the object exists. The thread then loops
 * over poll, accepts new connections and hands readable ones to serve(), which collects bytes and
 * may answer. The client list belongs to that thread until the destructor has joined it.
 */
#include "LocalTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Bounds how long the loop sleeps, and so how long the destructor may wait for it to notice
// stopping_.
constexpr int POLL_MS = 20;

int boundSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() below reads back which one it chose.
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        throw std::runtime_error("bind");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

LocalTcpServer::LocalTcpServer(std::optional<std::string> answer) : answer_(std::move(answer)) {
    listenFd_ = boundSocket(port_);
    listen(listenFd_, 64);
    thread_ = std::thread([this] { run(); });
}

LocalTcpServer::~LocalTcpServer() {
    stopping_ = true;
    // Join before closing: until the thread ends, it may still poll, accept on or read from these
    // descriptors.
    thread_.join();
    for (const Client& c : clients_) close(c.fd);
    close(listenFd_);
}

int LocalTcpServer::closedPort() {
    int port = 0;
    // The port was bound but never listened on, and is released again before its number is
    // returned.
    close(boundSocket(port));
    return port;
}

void LocalTcpServer::run() {
    while (!stopping_) {
        std::vector<pollfd> fds{{listenFd_, POLLIN, 0}};
        for (const Client& c : clients_) fds.push_back({c.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), POLL_MS) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            int fd = accept(listenFd_, nullptr, nullptr);
            if (fd >= 0) {
                clients_.push_back({fd, {}});
                ++accepted_;
            }
        }
        // fds was filled before the accept, so entry i still matches client i - 1; a client just
        // added sits at the end and waits for the next round.
        for (size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents) serve(clients_[i - 1]);
        }
        // Removal waits until the loop is over, since erasing inside it would shift the indexes
        // that pair fds with clients_.
        std::erase_if(clients_, [](const Client& c) { return c.fd < 0; });
    }
}

void LocalTcpServer::serve(Client& client) {
    char buffer[4096];
    ssize_t n = recv(client.fd, buffer, sizeof buffer, 0);
    if (n <= 0) {
        close(client.fd);
        client.fd = -1;
        return;
    }
    client.received.append(buffer, static_cast<size_t>(n));
    // Headers may arrive in several reads, so the search covers all bytes received so far. Without
    // an answer the connection simply stays open.
    if (!answer_ || client.received.find("\r\n\r\n") == std::string::npos) return;
    size_t sent = 0;
    while (sent < answer_->size()) {
        // send() may take just part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        ssize_t m = send(client.fd, answer_->data() + sent, answer_->size() - sent, MSG_NOSIGNAL);
        if (m <= 0) break;
        sent += static_cast<size_t>(m);
    }
    close(client.fd);
    client.fd = -1;
}
