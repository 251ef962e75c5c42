// Records every call a handler makes of the windowing services, in order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "windowing/services.h"

// One recorded service call. Equality compares all three fields, so `visible` keeps its default of
// false for messages and end, and expected calls are best built with the helpers below, which the
// fake uses too.
struct Call {
    enum Kind { SetVisible, MessageBox, End } kind;
    std::string text;  // the control or the message
    bool visible = false;
    friend bool operator==(const Call&, const Call&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c) {
    switch (c.kind) {
        case Call::SetVisible:
            return os << "set_visible(" << c.text << ", " << (c.visible ? "true" : "false") << ")";
        case Call::MessageBox:
            return os << "message_box(" << c.text << ")";
        case Call::End:
            return os << "end()";
    }
    return os;
}

inline Call set_visible_call(std::string control, bool visible) {
    return {Call::SetVisible, std::move(control), visible};
}
inline Call message_call(std::string text) { return {Call::MessageBox, std::move(text)}; }
inline Call end_call() { return {Call::End, {}}; }

// Installed as the windowing services for exactly its own lifetime: create it before calling a
// handler, and let it go out of scope before creating the next. The log grows until a test clears
// it.
class FakeServices : public windowing::Services {
public:
    FakeServices() { windowing::install(this); }
    ~FakeServices() override { windowing::uninstall(this); }
    void set_visible(std::string_view control, bool visible) override {
        // The view is copied into a string because the log outlives the call.
        calls.push_back(set_visible_call(std::string(control), visible));
    }
    void message_box(std::string_view text) override { calls.push_back(message_call(std::string(text))); }
    void end() override { calls.push_back(end_call()); }

    std::vector<Call> calls;
};
