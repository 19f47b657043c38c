# Warnings are errors in our own code; third-party headers are included as
# system headers and stay quiet.
function(ledgora_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual
    -Wimplicit-fallthrough -Wformat=2
    # GCC 12 reports std::string copies as overlapping at -O3 (a known false
    # positive inside libstdc++).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
    # In a unity build every source is an included file, and GCC takes a
    # fixture in an anonymous namespace for one a header shares.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:${CMAKE_UNITY_BUILD}>>:-Wno-subobject-linkage>)
endfunction()
