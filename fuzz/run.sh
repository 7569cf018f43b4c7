#!/usr/bin/env bash
# Builds the picture decoders' fuzzers with clang and runs each for SECONDS (default 60).
# The corpus each run grows is kept in build-fuzz/fuzz/corpus/, so later runs go on from it;
# anything that crashes is saved in build-fuzz/fuzz/artifacts/.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LAGUNOV_FUZZ_BUILD:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGUNOV_FUZZ=ON -DLAGUNOV_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_jpeg fuzz_png fuzz_corpus

status=0
for kind in jpeg png; do
  corpus=$build/fuzz/corpus/$kind
  artifacts=$build/fuzz/artifacts
  mkdir -p "$corpus" "$artifacts"
  echo "== fuzz_$kind for $seconds s"
  "$build/fuzz/fuzz_$kind" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$kind-" \
    "$corpus" "$build/fuzz/seeds/$kind" || status=1
done
# Inputs of up to 256 KB from files with text chunks that inflate without bound.
corpus=$build/fuzz/corpus/png-large
mkdir -p "$corpus"
echo "== fuzz_png with large inputs for $seconds s"
"$build/fuzz/fuzz_png" -max_total_time="$seconds" -max_len=262144 -timeout=20 -rss_limit_mb=3072 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz/artifacts/png-large-" \
  "$corpus" "$build/fuzz/seeds/png-large" || status=1
exit $status
