# The sanitizer variant of the build (-DLAB_SANITIZE=ON, in build-asan/):
# AddressSanitizer with leak checking and UndefinedBehaviorSanitizer on every
# target, so the whole suite runs once more under them (test.sh does). Any
# report fails its test: ASan and LSan end the process with an error, and
# undefined behaviour is made fatal instead of a printed warning.
option(LAB_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan" OFF)

# Environment every test gets; empty without the sanitizers.
set(LAB_TEST_ENV)
if(LAB_SANITIZE)
  set(lab_san -fsanitize=address,undefined -fno-sanitize-recover=undefined
              -fno-omit-frame-pointer)
  # -O1 with line tables only: the instrumented build compiles and links
  # markedly faster than -O2 -g, the tests still run at a sane pace, and the
  # reports still name file and line.
  add_compile_options(${lab_san} -O1 -g1)
  add_link_options(${lab_san})
  set(lab_supp ${PROJECT_SOURCE_DIR}/tools/sanitizers)
  list(APPEND LAB_TEST_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23:detect_stack_use_after_return=0:strict_init_order=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${lab_supp}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${lab_supp}/ubsan.supp")
endif()
