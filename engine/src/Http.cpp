/*
 * Runs HTTP requests through libcurl, each on a thread of its own. send() queues a Transfer and
 * starts its thread, which fills in the response and sets `finished` as its last act. dispatch()
 * then takes the finished ones out of the list and calls their onDone on the caller's thread. The
 * lists of transfers and hosts have no lock, so the methods of Http belong on one thread; only the
 * two atomic flags and curl's wake-up cross over to the workers.
 */
#include "engine/Http.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kStalledSeconds = 60;
constexpr long kMostRedirects = 5;
// 16 MiB, for a body gathered in memory. One handed to a sink has no limit here.
constexpr size_t kLargestBody = 16 << 20;
constexpr const char* kProtocols = "http,https";

using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// curl copies each line, so the strings may go once the list is made. No lines give a null list.
List listOf(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

}  // namespace

/// One request on a thread of its own, so that a silent server holds up no other.
struct Http::Transfer {
    // The flag is set before the wake-up, so that the woken loop sees it. The thread must be
    // joined before the cleanup, since it uses `waiter` until it ends.
    ~Transfer() {
        cancelled = true;
        curl_multi_wakeup(waiter);
        thread.join();
        curl_multi_cleanup(waiter);
    }

    // Runs on the worker's thread, and so does the sink. Returning anything but `count` makes curl
    // fail the transfer, which is how a sink refuses more.
    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.request.sink) return transfer.request.sink({bytes, count}) ? count : 0;
        return transfer.response.body.append(bytes, count).size() <= kLargestBody ? count : 0;
    }

    void perform(const std::vector<std::string>& routes, const std::string& unproxied) {
        CURL* curl = curl_easy_init();
        // An empty value keeps curl from sending "Expect: 100-continue" with a larger body and
        // waiting for the reply.
        request.headers.emplace_back("Expect:");
        // curl keeps only pointers to these lists, so they must outlive the transfer.
        const List headers = listOf(request.headers), connectTo = listOf(routes);
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Gives up after 60 seconds below one byte a second. There is no limit on the whole time,
        // so a long download may go on.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, unproxied.c_str());
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo.get());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        if (request.body) {
            // Not copied by curl: the bytes stay in `request`, which lives as long as the
            // transfer.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(request.body->size()));
        }

        const CURLcode result = await(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        // A 304, say, is no error to curl but fails here, as 304 / 100 is 3.
        response.succeeded = result == CURLE_OK && response.status / 100 == 2;
        if (!response.succeeded)
            response.error = curl_easy_strerror(result == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : result);
        curl_easy_cleanup(curl);
        // Must come last: dispatch() reads the response, and may destroy this, once it sees the
        // flag.
        finished = true;
    }

    /// Like a blocking transfer, but it can be woken to be cancelled.
    CURLcode await(CURL* curl) {
        curl_multi_add_handle(waiter, curl);
        int running = 1, unread = 0;
        while (!cancelled && curl_multi_perform(waiter, &running) == CURLM_OK && running)
            curl_multi_poll(waiter, nullptr, 0, 1000, nullptr);
        // There is no message if the loop was left early, and the result is then that of an
        // aborted transfer. The message must be read before the handle is removed, which
        // invalidates it.
        const CURLMsg* message = curl_multi_info_read(waiter, &unread);
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(waiter, curl);
        return result;
    }

    HttpRequest request;
    HttpResponse response;
    CURLM* waiter = curl_multi_init();
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;
    std::thread thread;
};

Http::Http() {
    // OpenSSL, which the transfers share, starts without the texts of all its errors, which it would otherwise load as
    // it starts; later requests for them do nothing. It still reads the system's configuration, which may set the
    // policy of a TLS transfer.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr);
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() = default;

void Http::mapHost(const std::string& host, const std::string& endpoint) {
    // Put in front, so that the latest mapping of a host is listed first. Transfers already sent
    // keep their routes.
    m_hosts.emplace(m_hosts.begin(), host, endpoint);
}

void Http::send(HttpRequest request) {
    std::vector<std::string> routes;
    std::string unproxied = "localhost,127.0.0.0/8,::1";
    for (const auto& [host, endpoint] : m_hosts) {
        // The empty port between the colons matches any: host "game" and endpoint "box:8080" give
        // "game::box:8080". Only the connection is redirected; the URL keeps its host.
        routes.push_back(host + "::" + endpoint);
        unproxied += "," + host;
    }
    Transfer& transfer = *m_transfers.emplace_back(std::make_unique<Transfer>());
    transfer.response.tag = request.tag;
    transfer.response.userData = request.userData;
    transfer.request = std::move(request);
    transfer.thread = std::thread(&Transfer::perform, &transfer, std::move(routes), std::move(unproxied));
}

size_t Http::running() const {
    return std::ranges::count_if(m_transfers, [](const auto& transfer) { return !transfer->finished; });
}

void Http::dispatch() {
    // What a callback sends is answered in a later frame.
    for (size_t i = 0, count = m_transfers.size(); count > 0 && i < m_transfers.size(); --count) {
        if (!m_transfers[i]->finished) {
            ++i;
            continue;
        }
        // Taken off the list before the callback, which may itself send or cancel. The next one
        // moves into place `i`, so the index stays.
        const std::unique_ptr<Transfer> transfer = std::move(m_transfers[i]);
        m_transfers.erase(m_transfers.begin() + long(i));
        if (transfer->request.onDone) transfer->request.onDone(transfer->response);
    }
}

void Http::cancelAll() {
    // Waits for each thread to end. No onDone is called for what is dropped.
    m_transfers.clear();
}

Http& http() {
    static auto* instance = new Http;
    return *instance;
}

}  // namespace engine
