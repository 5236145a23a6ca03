/*
 * Answers time requests in the two formats that the clients of these services parse. Both handlers
 * read the given clock on each request and reply 404 to a path they do not know. The first gives
 * milliseconds since the Unix epoch, the second the wall-clock time in China.
 */
#include "platform/local/TimeServices.h"

#include "platform/Value.h"

namespace Vellmor {

HttpHandler FirstTimeService(const DeviceClock& clock) {
    return [&clock](const HttpRequest& request) -> HttpReply {
        const std::string api = request.Query("api");
        if (request.Path() != "/rest/api3.do" || api != "mtop.common.getTimestamp") return {404};
        const int64_t milliseconds = (clock.UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
        // Sent as a string, not as a JSON number.
        const Value::Object data{{"t", std::to_string(milliseconds)}};
        const Value::Object answer{{"API", api}, {"v", "*"}, {"ret", Value::Array{"SUCCESS"}}, {"data", data}};
        return {200, Value(answer).ToJson()};
    };
}

HttpHandler SecondTimeService(const DeviceClock& clock) {
    return [&clock](const HttpRequest& request) -> HttpReply {
        if (request.Path() != "/getSysTime.do") return {404};
        // China is at UTC+8 all year, so a fixed shift is enough: 20:30 UTC becomes 04:30 on the
        // next day.
        const DateTime inChina = clock.UtcNow().AddHours(8);
        const Value::Object answer{{"sysTime2", inChina.ToString("yyyy-MM-dd HH:mm:ss")},
                                   {"sysTime1", inChina.ToString("yyyyMMddHHmmss")}};
        return {200, Value(answer).ToJson()};
    };
}

} // namespace Vellmor
