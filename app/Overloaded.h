#pragma once
// A visitor made of lambdas, one per kind of a std::variant: std::visit(Overloaded{...}, v).

namespace app {

template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace app
