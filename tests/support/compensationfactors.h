#pragma once
// The twelve built-in compensation factors, written out as the reference tables give them, so
// tests compare the program's set with this literal table rather than with itself.

#include <array>

namespace tork::test {

//                                                       LU      PC      HT      SI      TE      LI
inline constexpr std::array<double, 12> kBuiltInFactors{0.8541, 0.9318, 1.1081, 0.9318, 0.8039, 0.8039,
                                                       1.0,    1.2424, 1.0,    1.0789, 1.2424, 1.1388};
//                                                       SP      LR      KI      BL      GB      ST

}  // namespace tork::test
