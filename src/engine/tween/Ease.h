#pragma once

/// How a tween spreads its way over its time. After Linear they come in threes: in, out, both.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way that is covered at `t`: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);
