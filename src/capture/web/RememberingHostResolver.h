#pragma once

#include "capture/web/PublicURLValidator.h"

namespace lumadex {

// A resolver that asks the given one once per host and gives that answer (addresses or failure)
// to every later question about the host, from any thread. Questions about a host that is being
// resolved wait for that one lookup. The web page helper judges each request twice (the request
// interceptor, then its proxy) and a short-lived capture needs no fresher answer; both judge
// the same addresses, and the proxy connects only to those.
HostResolver rememberingResolver(HostResolver resolver);

} // namespace lumadex
