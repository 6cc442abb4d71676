// A shared library opened while the game runs rather than when it starts: for the optional ones
// (the web client's, the sound mixer's, the image decoders') whose loading would delay the first
// frame, or without which the game still plays. Once opened it stays for the rest of the process.
#pragma once

#include <initializer_list>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the first of `names` (file names as the dynamic loader takes them) that loads.
    bool Open(std::initializer_list<const char*> names);
    // Looks up a function; a missing one is remembered for error().
    template <typename F>
    bool Bind(const char* symbol, F& fn) {
        fn = reinterpret_cast<F>(Find(symbol));
        return fn != nullptr;
    }
    // Opened, and every function asked for was there.
    bool ok() const { return handle_ != nullptr && missing_.empty(); }
    // Why it is not ok: each library tried and why it did not load, or the functions it lacks.
    std::string error() const;
    const std::string& name() const { return name_; }

private:
    void* Find(const char* symbol);

    void* handle_ = nullptr;
    std::string name_, tried_, missing_;
};

}  // namespace engine
