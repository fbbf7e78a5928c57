#pragma once

namespace lumadex {

// Which kind of handle a drag handle is, for its owner: a corner, an edge midpoint or anything
// else. It changes neither the handle's look nor its reports.
enum class ControlPointType { corner, edge, custom };

} // namespace lumadex
