/*
 * Runs form posts on one curl multi handle, with a map from id to request as the shared state.
 * Starting a post enters it in the map and hands it to curl; polling drives the transfers and
 * turns each finished one into a stored result; taking that result removes the entry. Setup
 * failures are stored as results too, so callers learn of every failure in the same way.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// A reply larger than this is no reply the game expects; it ends as a network error rather
// than growing without bound.
constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;

bool curl_ready() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

// Rounds up because curl reads a timeout of 0 as no limit: 0.0004 s becomes 1 ms, not 0. The cap
// of a million seconds keeps the value within a 32-bit long.
long timeout_ms(double seconds) {
  if (!(seconds > 0)) return 1;  // none left (NaN included): time out at once
  return static_cast<long>(std::ceil(std::min(seconds, 1e6) * 1000));
}

HttpResult network_error(std::string message) {
  HttpResult r;
  r.kind = HttpResult::Kind::NetworkError;
  r.error = std::move(message);
  return r;
}

}  // namespace

// Curl keeps raw pointers to this object, its form text and its error buffer, so it must not move
// during a transfer; the map therefore holds it by unique_ptr.
struct HttpClient::Request {
  CURL* easy = nullptr;
  std::string form;
  std::string body;
  bool body_too_large = false;
  char error[CURL_ERROR_SIZE] = {};
  // Empty while the transfer is under way; take() and in_flight() judge by this alone.
  std::optional<HttpResult> result;

  ~Request() {
    if (easy) curl_easy_cleanup(easy);
  }

  static size_t on_body(char* data, size_t size, size_t count, void* self) {
    auto& r = *static_cast<Request*>(self);
    const size_t n = size * count;
    // Tested before appending, so the body never exceeds the limit; a reply of exactly the limit
    // still passes.
    if (r.body.size() + n > kMaxBodyBytes) {
      r.body_too_large = true;
      return 0;  // makes curl abort the transfer
    }
    r.body.append(data, n);
    return n;
  }
};

HttpClient::HttpClient() {
  // If curl fails to start, multi_ stays null: post_form then stores an error for each request and
  // poll does nothing.
  if (curl_ready()) multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Curl wants easy handles detached from the multi handle first, then cleaned up (by clearing the
  // map), and the multi handle cleaned up last.
  for (auto& [id, request] : requests_) {
    if (request->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), request->easy);
  }
  requests_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

RequestId HttpClient::post_form(std::string_view url, const FormFields& fields, double timeout_s) {
  const RequestId id = next_id_++;
  auto request = std::make_unique<Request>();
  Request& r = *request;
  requests_.emplace(id, std::move(request));

  r.easy = multi_ ? curl_easy_init() : nullptr;
  if (!r.easy) {
    r.result = network_error("the HTTP client could not be set up");
    return id;
  }
  for (const auto& [name, value] : fields) {
    if (!r.form.empty()) r.form += '&';
    for (const std::string* part : {&name, &value}) {
      // Escaping turns any '&' or '=' inside a part into %XX, so the bare ones only separate: {a,
      // "x y"}, {b, "1&2"} gives a=x%20y&b=1%262.
      char* escaped = curl_easy_escape(r.easy, part->data(), static_cast<int>(part->size()));
      if (escaped) r.form += escaped;
      curl_free(escaped);
      if (part == &name) r.form += '=';
    }
  }
  // A string_view need not end in a null, which curl requires; curl copies the address, so this
  // local may go afterwards.
  const std::string address(url);
  const bool set_up =
      curl_easy_setopt(r.easy, CURLOPT_URL, address.c_str()) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_TIMEOUT_MS, timeout_ms(timeout_s)) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_POST, 1L) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(r.form.size())) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_POSTFIELDS, r.form.c_str()) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_WRITEFUNCTION, &Request::on_body) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_WRITEDATA, &r) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_ERRORBUFFER, r.error) == CURLE_OK &&
      curl_easy_setopt(r.easy, CURLOPT_PRIVATE, &r) == CURLE_OK;
  if (!set_up) {
    r.result = network_error("the request could not be set up for " + address);
  } else if (curl_multi_add_handle(static_cast<CURLM*>(multi_), r.easy) != CURLM_OK) {
    r.result = network_error("the request could not be started");
  }
  // A request that failed here was never added to the multi handle, so its easy handle goes now
  // and the destructor skips it.
  if (r.result) {
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;
  }
  return id;
}

void HttpClient::poll() {
  if (!multi_) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Request* request = nullptr;
    // Gives back the Request pointer stored as CURLOPT_PRIVATE in post_form, with no search
    // through the map.
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
    finish(*request, msg->data.result);
  }
}

void HttpClient::finish(Request& r, int curl_code) {
  long status = 0;
  // Must come before the cleanup below, which destroys the handle holding the status.
  curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), r.easy);
  curl_easy_cleanup(r.easy);
  r.easy = nullptr;

  // Tested before the curl code, since the aborted transfer would otherwise show up as a mere
  // write error.
  if (r.body_too_large) {
    r.result =
        network_error("the reply is larger than " + std::to_string(kMaxBodyBytes) + " bytes");
  } else if (curl_code != CURLE_OK) {
    r.result =
        network_error(r.error[0] ? r.error : curl_easy_strerror(static_cast<CURLcode>(curl_code)));
  } else {
    // Curl does not follow redirects unless told to, so a 302 ends here as HttpStatusError with
    // its body kept.
    HttpResult ok;
    ok.kind =
        status >= 200 && status < 300 ? HttpResult::Kind::Ok : HttpResult::Kind::HttpStatusError;
    ok.status = status;
    ok.body = std::move(r.body);
    r.result = std::move(ok);
  }
}

std::optional<HttpResult> HttpClient::take(RequestId id) {
  const auto it = requests_.find(id);
  if (it == requests_.end() || !it->second->result) return std::nullopt;
  std::optional<HttpResult> result = std::move(it->second->result);
  // A second call with the same id finds nothing; a finished result that is not taken stays in the
  // map as long as the client.
  requests_.erase(it);
  return result;
}

std::size_t HttpClient::in_flight() const {
  return static_cast<std::size_t>(std::count_if(
      requests_.begin(), requests_.end(), [](const auto& entry) { return !entry.second->result; }));
}

}  // namespace sc
