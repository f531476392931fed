/*
 * Runs a cpp-httplib server on a loopback port and answers with replies that the test scripts. A
 * request is copied into a FakeRequest, recorded, matched to a route or the fallback replier, and
 * then answered, delayed or cut off. The test thread and the server's threads share the routes,
 * the records and the stop flag under one mutex. stop() wakes delayed handlers before it joins the
 * listening thread.
 */
#include "framework/testing/FakeHttpPeer.h"

#include <QDir>
#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace orvik::testing {

namespace {

// Port in host byte order; -1 for other families, such as Unix sockets, so that they never equal a
// real port.
int portOf(const sockaddr_storage &a)
{
    if (a.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(a).sin_port);
    if (a.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(a).sin6_port);
    return -1;
}

// cpp-httplib always answers; to drop a connection unanswered we find the
// server side of this request's socket and shut it down under the library.
void dropConnection(int localPort, int remotePort)
{
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &name : fds) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        if (!ok)
            continue;
        sockaddr_storage local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        // Files and pipes fail the first call and listening sockets the second, so only connected
        // sockets get compared. A client in this same process holds the two ports swapped and does
        // not match.
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &ll) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &pl) != 0)
            continue;
        // Shut down but not closed: the library still owns the descriptor, and closing it here
        // could let its number be reused under the library.
        if (portOf(local) == localPort && portOf(peer) == remotePort)
            ::shutdown(fd, SHUT_RDWR);
    }
}

QByteArray qb(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }

} // namespace

// mutex guards stopping, routes, received and replier; port and tls are set before the thread
// starts and do not change after that.
struct FakeHttpPeer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool tls = false;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    // (method, path) -> replies and how many were used
    std::map<std::pair<QByteArray, QString>, std::pair<std::vector<FakeReply>, size_t>> routes;
    std::vector<FakeRequest> received;
    std::function<FakeReply(const FakeRequest &)> replier;

    // The caller holds mutex. The more exact route wins: for GET /a the order is GET /a, * /a, GET
    // *, * *, and only then the replier and the 404.
    FakeReply nextReply(const FakeRequest &request)
    {
        const QByteArray &method = request.method;
        const QString &path = request.path;
        const std::pair<QByteArray, QString> keys[] = {{method, path}, {"*", path}, {method, "*"}, {"*", "*"}};
        for (const auto &key : keys) {
            auto it = routes.find(key);
            if (it == routes.end() || it->second.first.empty())
                continue;
            auto &[replies, used] = it->second;
            // With two replies, used = 0, 1, 2 picks index 0, 1, 1. Empty lists were skipped
            // above, so size() - 1 cannot wrap around.
            const FakeReply &r = replies[qMin(used, replies.size() - 1)];
            ++used;
            return r;
        }
        if (replier)
            return replier(request);
        FakeReply none;
        none.status = 404;
        none.body = "no reply scripted for " + method + ' ' + path.toUtf8();
        none.contentType = "text/plain";
        return none;
    }

    void handle(const httplib::Request &req, httplib::Response &res)
    {
        FakeRequest got;
        got.method = qb(req.method);
        got.path = QString::fromStdString(req.path);
        got.target = QString::fromStdString(req.target);
        if (const auto q = req.target.find('?'); q != std::string::npos)
            got.query = QString::fromStdString(req.target.substr(q + 1));
        for (const auto &[name, value] : req.headers) {
            // The library adds the socket's addresses as pseudo headers.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
                continue;
            got.headers.append({qb(name), qb(value)});
        }
        got.body = qb(req.body);
        for (const auto &[key, file] : req.files)
            got.parts.push_back({qb(file.name), QString::fromStdString(file.filename), qb(file.content_type),
                                 qb(file.content)});

        FakeReply reply;
        {
            // The request is recorded before any delay or drop, so a test can see one that is
            // still waiting. wait_for releases the mutex while it sleeps, which lets other
            // requests and stop() proceed.
            std::unique_lock lock(mutex);
            received.push_back(got);
            reply = nextReply(got);
            if (reply.delayMs > 0)
                wake.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping; });
        }
        if (reply.closeWithoutReply) {
            dropConnection(req.local_port, req.remote_port);
            return;
        }
        res.status = reply.status;
        for (const auto &[name, value] : reply.headers)
            res.set_header(name.toStdString(), value.toStdString());
        if (!reply.body.isEmpty())
            res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    }
};

FakeHttpPeer::FakeHttpPeer() : FakeHttpPeer(Options{}) {}

FakeHttpPeer::FakeHttpPeer(const Options &options) : d(std::make_unique<Impl>())
{
    if (!options.certFile.isEmpty() && !options.keyFile.isEmpty()) {
        d->server = std::make_unique<httplib::SSLServer>(options.certFile.toLocal8Bit().constData(),
                                                          options.keyFile.toLocal8Bit().constData());
        d->tls = true;
    } else {
        d->server = std::make_unique<httplib::Server>();
    }
    EXPECT_TRUE(d->server->is_valid()) << "fake HTTP peer could not be set up";
    const std::string all = ".*";
    auto handler = [this](const httplib::Request &req, httplib::Response &res) { d->handle(req, res); };
    // Bodies are read through a content reader: the library's own form parser answers 413 to a
    // url-encoded body over 8 KB, which the peers we stand in for accept.
    auto withBody = [this](const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &reader) {
        httplib::Request whole = req;
        if (req.is_multipart_form_data()) {
            std::string *into = nullptr;
            reader(
                [&](const httplib::MultipartFormData &part) {
                    // files is a multimap: repeated field names are kept, and the pointer stays
                    // valid when later parts are added. The data callback appends to the part
                    // announced last.
                    into = &whole.files.emplace(part.name, part)->second.content;
                    return true;
                },
                [&](const char *data, size_t n) {
                    if (into)
                        into->append(data, n);
                    return true;
                });
        } else {
            reader([&](const char *data, size_t n) {
                whole.body.append(data, n);
                return true;
            });
        }
        d->handle(whole, res);
    };
    d->server->Get(all, handler).Post(all, withBody).Put(all, withBody).Patch(all, withBody).Delete(all, withBody).Options(
        all, handler);
    // Limits how long an idle kept-alive connection can occupy a worker that stop() may have to
    // wait for.
    d->server->set_keep_alive_timeout(1);
    // Binding here rather than on the thread makes url() and port() usable as soon as the
    // constructor returns.
    d->port = d->server->bind_to_any_port("127.0.0.1");
    EXPECT_GT(d->port, 0) << "fake HTTP peer could not bind 127.0.0.1";
    d->thread = std::thread([this] { d->server->listen_after_bind(); });
    // Waits about a second at most (500 times 2 ms) for the server to run: a stop() that came
    // earlier would find nothing running to stop.
    for (int i = 0; i < 500 && !d->server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

FakeHttpPeer::~FakeHttpPeer() { stop(); }

QString FakeHttpPeer::url() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(d->tls ? "https" : "http").arg(d->port);
}

int FakeHttpPeer::port() const { return d->port; }

void FakeHttpPeer::on(const QByteArray &method, const QString &path, std::vector<FakeReply> replies)
{
    std::lock_guard lock(d->mutex);
    // Scripting a route again also restarts its count at the first reply.
    d->routes[{method.toUpper(), path}] = {std::move(replies), 0};
}

void FakeHttpPeer::on(const QByteArray &method, const QString &path, const FakeReply &reply)
{
    on(method, path, std::vector<FakeReply>{reply});
}

void FakeHttpPeer::respond(std::function<FakeReply(const FakeRequest &)> replier)
{
    std::lock_guard lock(d->mutex);
    d->replier = std::move(replier);
}

std::vector<FakeRequest> FakeHttpPeer::requests() const
{
    std::lock_guard lock(d->mutex);
    return d->received;
}

int FakeHttpPeer::requestCount() const
{
    std::lock_guard lock(d->mutex);
    return int(d->received.size());
}

FakeRequest FakeHttpPeer::lastRequest() const
{
    std::lock_guard lock(d->mutex);
    if (d->received.empty()) {
        ADD_FAILURE() << "the fake HTTP peer received no request";
        return {};
    }
    return d->received.back();
}

void FakeHttpPeer::stop()
{
    {
        // Set under the mutex so that a handler just about to wait cannot miss both the flag and
        // the notification.
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    if (d->server)
        d->server->stop();
    // After the first join the thread is no longer joinable, so the destructor can follow an
    // explicit stop().
    if (d->thread.joinable())
        d->thread.join();
}

} // namespace orvik::testing
