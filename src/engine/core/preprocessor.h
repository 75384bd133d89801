// Macro tools: applying a macro to each argument of a list, used by ENG_ENUM and ENG_FIELDS.
#pragma once

// Each level rescans its argument four times; four levels give 256 rescans, enough for the
// longest enum or field list.
#define ENG_PP_EXPAND(...) \
  ENG_PP_EXPAND3(ENG_PP_EXPAND3(ENG_PP_EXPAND3(ENG_PP_EXPAND3(__VA_ARGS__))))
#define ENG_PP_EXPAND3(...) \
  ENG_PP_EXPAND2(ENG_PP_EXPAND2(ENG_PP_EXPAND2(ENG_PP_EXPAND2(__VA_ARGS__))))
#define ENG_PP_EXPAND2(...) \
  ENG_PP_EXPAND1(ENG_PP_EXPAND1(ENG_PP_EXPAND1(ENG_PP_EXPAND1(__VA_ARGS__))))
#define ENG_PP_EXPAND1(...) __VA_ARGS__
#define ENG_PP_PARENS ()

// ENG_FOR_EACH(M, a, b, c) gives M(a) M(b) M(c).
#define ENG_FOR_EACH(macro, ...) __VA_OPT__(ENG_PP_EXPAND(ENG_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENG_PP_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENG_PP_FOR_EACH_AGAIN ENG_PP_PARENS(macro, __VA_ARGS__))
#define ENG_PP_FOR_EACH_AGAIN() ENG_PP_FOR_EACH_STEP

// ENG_FOR_EACH_ARG(M, x, a, b) gives M(x, a) M(x, b).
#define ENG_FOR_EACH_ARG(macro, arg, ...) \
  __VA_OPT__(ENG_PP_EXPAND(ENG_PP_FOR_EACH_ARG_STEP(macro, arg, __VA_ARGS__)))
#define ENG_PP_FOR_EACH_ARG_STEP(macro, arg, first, ...) \
  macro(arg, first) __VA_OPT__(ENG_PP_FOR_EACH_ARG_AGAIN ENG_PP_PARENS(macro, arg, __VA_ARGS__))
#define ENG_PP_FOR_EACH_ARG_AGAIN() ENG_PP_FOR_EACH_ARG_STEP
