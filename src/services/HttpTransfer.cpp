/*
 * Wraps one curl request from set-up to answer. The constructor prepares the handle, curl then
 * feeds the body to onData piece by piece, and finish turns the outcome into a response. The
 * handle keeps pointers into this object, so the object must stay at one address and outlive the
 * transfer.
 */
#include "services/HttpTransfer.h"

#include <utility>

namespace services {

HttpTransfer::HttpTransfer(HttpRequest request, Done done)
    : request_(std::move(request)), done_(std::move(done)), easy_(curl_easy_init()) {
    if (easy_) configure();
}

// The header list goes after the handle, which still refers to it until cleaned up.
HttpTransfer::~HttpTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void HttpTransfer::configure() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    if (request_.method != "GET") {
        // Curl does not copy the body but reads it from request_ while sending, so request_ must
        // stay unchanged until the transfer ends. The size is given separately, so a body may
        // contain zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.body.size()));
    }
    for (const std::string& h : request_.headers) headers_ = curl_slist_append(headers_, h.c_str());
    // Small JSON bodies: waiting for "100 Continue" would only add a round trip.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead to an address the policy never saw.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, request_.connectTimeoutMs);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, request_.totalTimeoutMs);
    // Keeps curl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the server declares a length over the cap; onData does the counting for
    // answers that declare none.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request_.maxBodyBytes));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
}

size_t HttpTransfer::onData(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    // With a cap of 1048576 and 1048000 bytes held, a piece of 1000 is refused whole. Exactly
    // reaching the cap is allowed.
    if (t->received_.size() + bytes > t->request_.maxBodyBytes) {
        t->tooLarge_ = true;
        return 0;  // makes curl stop the transfer
    }
    t->received_.append(data, bytes);
    return bytes;
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    HttpResponse response;
    // Tested first because a stop from onData reaches here as a general write error, which would
    // hide the real reason.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "answer larger than " + std::to_string(request_.maxBodyBytes) + " bytes";
        return response;
    }
    if (result != CURLE_OK) {
        response.error = errorText_[0] ? errorText_ : curl_easy_strerror(result);
        return response;
    }
    // An HTTP error such as 404 also arrives here: curl counts it as a finished transfer, so error
    // stays empty and status tells.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(received_);
    return response;
}

}  // namespace services
