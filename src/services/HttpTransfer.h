#pragma once

#include <curl/curl.h>

#include <functional>
#include <string>

#include "services/HttpRequest.h"
#include "services/HttpResponse.h"

namespace services {

// One request in the worker's hands: the curl handle set up from the request, and the answer
// collected up to the size cap. Lives on the worker thread from start to finish.
class HttpTransfer {
  public:
    using Done = std::function<void(HttpResponse)>;

    HttpTransfer(HttpRequest request, Done done);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // False (with the reason in the response) when curl could not even be set up.
    bool ready() const { return easy_ != nullptr; }
    CURL* handle() const { return easy_; }

    // Turns curl's result into the response; call once, when curl reports the transfer done.
    HttpResponse finish(CURLcode result);
    Done takeDone() { return std::move(done_); }

  private:
    static size_t onData(char* data, size_t size, size_t count, void* self);
    void configure();

    HttpRequest request_;
    Done done_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string received_;
    bool tooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace services
