# The browser build compiles no benchmarks (bench/web_bench.sh measures it from outside).
if(NOT TARGET benchmark::benchmark)
  add_library(benchmark::benchmark INTERFACE IMPORTED)
endif()
set(benchmark_FOUND TRUE)
