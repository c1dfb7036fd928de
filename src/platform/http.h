#pragma once
// HTTP form posts that never block the caller: a request is started, the frame loop (or a
// routine) calls poll() once a frame, and the result is taken when it is there.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sc {

struct HttpResult {
  enum class Kind {
    Ok,               // a 2xx reply; `body` holds it
    NetworkError,     // no reply: refused, unreachable, timed out, ...; `error` says which
    HttpStatusError,  // a reply with any other status; `status` and `body` hold it
  };
  Kind kind = Kind::NetworkError;
  long status = 0;  // 0 when no reply came
  std::string body;
  std::string error;  // empty unless kind is NetworkError
};

using RequestId = std::uint64_t;
using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a POST of the fields, URL-encoded in their order, to an http or https address. The
  // whole exchange must finish within `timeout_s` seconds or it ends as a network error.
  RequestId post_form(std::string_view url, const FormFields& fields, double timeout_s);

  // Moves every request along as far as it can go without waiting.
  void poll();

  // The finished request's result, handed out once; nothing while it is under way or for an
  // unknown id.
  std::optional<HttpResult> take(RequestId id);

  // Requests started and not yet finished.
  std::size_t in_flight() const;

 private:
  struct Request;

  void finish(Request& request, int curl_code);

  void* multi_ = nullptr;  // CURLM*
  RequestId next_id_ = 1;
  std::map<RequestId, std::unique_ptr<Request>> requests_;
};

}  // namespace sc
