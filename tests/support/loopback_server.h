#pragma once
// A game server on loopback for the client's tests: the three endpoints with a premium stock
// per device identifier, seeded through a control path the client never calls, a record of
// every request it received (path, field names in order, values), and one-shot faults per
// endpoint. Header-only: the scene test programs link cpp-httplib.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace support {

class LoopbackGameServer {
 public:
  static constexpr const char* kPath = "/quillmar/games/kem/";

  struct Stock {
    int fish = 0;
    int drug0 = 0;
    int drug1 = 0;
    friend bool operator==(const Stock&, const Stock&) = default;
  };

  enum class Fault {
    Delay,         // the reply comes after the client's time-out
    Close,         // the connection closes before the body
    Status500,     // HTTP 500 with a reply-like body
    Empty,         // 200 with no body
    HtmlPage,      // an HTML page
    ContainsHtml,  // a well-formed reply that holds "html"
    Malformed,     // not JSON
    MissingKey,    // a key the client needs left out
    Beyond32Bits,  // a number that does not fit 32 bits
    WrongTag,      // the shop sold another item than asked for
    Hold,          // a good reply, held until release()
  };

  struct Request {
    std::string path;
    std::vector<std::string> names;  // in the order sent
    std::map<std::string, std::string> values;
  };

  LoopbackGameServer() {
    // A proxy from the environment must not stand between the client and this server.
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
    // One request per connection: a connection the client keeps alive would hold a worker,
    // and the server's stop, until its keep-alive time ran out.
    server_.set_keep_alive_max_count(1);
    for (const char* endpoint : {"getv.php", "buydrug.php", "useitemv.php"}) {
      server_.Post(std::string(kPath) + endpoint,
                   [this, endpoint](const httplib::Request& req, httplib::Response& res) {
                     serve(endpoint, req, res);
                   });
    }
    server_.Post("/control/seed", [this](const httplib::Request& req, httplib::Response& res) {
      auto j = nlohmann::json::parse(req.body);
      std::lock_guard lock(mutex_);
      stocks_[j.at("uuid").get<std::string>()] =
          Stock{j.at("fish").get<int>(), j.at("drug0").get<int>(), j.at("drug1").get<int>()};
      res.set_content("ok", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~LoopbackGameServer() {
    release();
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    cv_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  LoopbackGameServer(const LoopbackGameServer&) = delete;
  LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

  bool running() const { return port_ > 0 && server_.is_running(); }
  // The base address the client is given.
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + kPath; }

  // Through the control path, as an operator would credit a player.
  bool seed(const std::string& uuid, const Stock& stock) {
    httplib::Client client("127.0.0.1", port_);
    nlohmann::json j = {
        {"uuid", uuid}, {"fish", stock.fish}, {"drug0", stock.drug0}, {"drug1", stock.drug1}};
    auto res = client.Post("/control/seed", j.dump(), "application/json");
    return res && res->status == 200;
  }

  Stock stock(const std::string& uuid) const {
    std::lock_guard lock(mutex_);
    auto it = stocks_.find(uuid);
    return it == stocks_.end() ? Stock{} : it->second;
  }

  // The next request to `endpoint` ("getv.php", ...) meets the fault, once.
  void fault(const std::string& endpoint, Fault f) {
    std::lock_guard lock(mutex_);
    faults_[endpoint] = f;
  }

  // Lets every held reply go.
  void release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    cv_.notify_all();
  }

  std::vector<Request> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  static std::string decode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+') {
        out += ' ';
      } else if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
        i += 2;
      } else {
        out += s[i];
      }
    }
    return out;
  }

  static Request parse(const std::string& path, const std::string& body) {
    Request r{path, {}, {}};
    std::size_t start = 0;
    while (start < body.size()) {
      std::size_t end = body.find('&', start);
      if (end == std::string::npos) end = body.size();
      std::string pair = body.substr(start, end - start);
      std::size_t eq = pair.find('=');
      std::string name = decode(pair.substr(0, eq));
      r.names.push_back(name);
      r.values[name] = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
      start = end + 1;
    }
    return r;
  }

  // The reply of a well-behaved server; its stock changes only on such a reply.
  nlohmann::json answer(const std::string& endpoint, const Request& r, Stock& s) {
    const std::string data = r.values.count("data") ? r.values.at("data") : "";
    if (endpoint == "buydrug.php") {
      static constexpr int kPrice[] = {3, 3, 10, 10, 10};
      const int item = std::atoi(data.c_str());
      int c = 0;
      if (item >= 0 && item < 5 && s.fish >= kPrice[item]) {
        s.fish -= kPrice[item];
        if (item == 0) ++s.drug0;
        if (item == 1) ++s.drug1;
        c = 1;
      }
      return {{"fish", s.fish}, {"drug0", s.drug0}, {"drug1", s.drug1}, {"tag", item}, {"c", c}};
    }
    if (endpoint == "useitemv.php") {
      auto use = nlohmann::json::parse(data, nullptr, false);
      int* count = use.is_object() && use.value("n1", -1) == 1 ? &s.drug1 : &s.drug0;
      int c0 = 0;
      if (*count >= 1) {
        --*count;
        c0 = 1;
      }
      return {{"c0", c0}, {"c1", *count}};
    }
    return {{"fish", s.fish}, {"drug0", s.drug0}, {"drug1", s.drug1}};
  }

  void serve(const std::string& endpoint, const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    Request r = parse(req.path, req.body);
    requests_.push_back(r);
    std::optional<Fault> f;
    if (auto it = faults_.find(endpoint); it != faults_.end()) {
      f = it->second;
      faults_.erase(it);
    }
    const std::string uuid = r.values.count("uuid") ? r.values.at("uuid") : "";
    if (!f || *f == Fault::Hold) {
      if (f) cv_.wait(lock, [this] { return released_ || stopping_; });
      res.set_content(answer(endpoint, r, stocks_[uuid]).dump(), "application/json");
      return;
    }
    // A faulty reply leaves the stock as it was.
    Stock copy = stocks_[uuid];
    nlohmann::json good = answer(endpoint, r, copy);
    switch (*f) {
      case Fault::Delay:
        cv_.wait_for(lock, std::chrono::seconds(8), [this] { return stopping_; });
        res.set_content(good.dump(), "application/json");
        break;
      case Fault::Close:
        res.set_content_provider(
            64, "application/json",
            [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        break;
      case Fault::Status500:
        res.status = 500;
        res.set_content(good.dump(), "application/json");
        break;
      case Fault::Empty:
        res.set_content("", "application/json");
        break;
      case Fault::HtmlPage:
        res.set_content("<html><body>503 Service Unavailable</body></html>", "text/html");
        break;
      case Fault::ContainsHtml:
        good["note"] = "see https://example.org/help.html";
        res.set_content(good.dump(), "application/json");
        break;
      case Fault::Malformed:
        res.set_content(good.dump().substr(0, 9), "application/json");
        break;
      case Fault::MissingKey:
        good.erase(good.begin());
        res.set_content(good.dump(), "application/json");
        break;
      case Fault::Beyond32Bits:
        good[good.begin().key()] = 4294967296LL;
        res.set_content(good.dump(), "application/json");
        break;
      case Fault::WrongTag:
        good["tag"] = (good.value("tag", 0) + 1) % 5;
        res.set_content(good.dump(), "application/json");
        break;
      case Fault::Hold:
        break;
    }
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  bool released_ = false;
  bool stopping_ = false;
  std::map<std::string, Stock> stocks_;
  std::map<std::string, Fault> faults_;
  std::vector<Request> requests_;
};

}  // namespace support
