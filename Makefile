# The two commands of the project: `make test` and `make run`. `make bench` builds the benchmarks optimised in
# their own folder and runs them; `scripts/build-stats` prints what the last build cost.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
JOBS ?= $(shell nproc)
# Tests run three to a core: most of a test program's time is spent waiting for its loopback replies, not computing.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 3 )))
# LINE_TABLES=0 configures a new build folder without line tables (CI's, which reads no backtrace).
LINE_TABLES ?= 1
SCRIPT ?=
# A folder for a picture of the screen after every command (DIR/NNN.png, NNN the command's line).
SHOTS ?=
# What `make run` shows first: the app's tab bar (shell) or the control specimen menu (specimens).
ROOT ?= shell
# FRESH=1: `make run` starts as a new phone with a new store, in a new root folder (TULO_HOME) that it names first.
FRESH ?=

# ccache hits across clones: paths below the work tree are hashed relative to it, and the precompiled header
# is taken as it is (its defines and time macros cannot differ between two builds of one commit) and known by the
# sum of what it is made of that cmake/pch-checksum writes beside it (clang's holds the folder it was built in).
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_PCH_EXTSUM := 1
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_STATSLOG := $(abspath $(BUILD_DIR))/build-stats/ccache.log

# Each step's CPU and wall seconds go to $(BUILD_DIR)/build-stats/, read by scripts/build-stats.
STEP = @bash scripts/build-stats step $(BUILD_DIR)

.PHONY: test run build configure bootstrap bench clean
.PHONY: fuzz gallery failures forms
.PHONY: sanitize

bootstrap:
	@bash scripts/bootstrap

# The test build compiles with clang, unoptimised: in about half the CPU time of g++ at its debugging level
# and in half the memory. A folder keeps the compiler it was configured with.
configure: bootstrap
	@bash scripts/build-stats begin $(BUILD_DIR)
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
		bash scripts/build-stats step $(BUILD_DIR) configure cmake -S . -B $(BUILD_DIR) -G Ninja \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(if $(filter 0,$(LINE_TABLES)),-DTULO_LINE_TABLES=OFF,); fi

build: configure
	$(STEP) build cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	$(STEP) test ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(TEST_JOBS) --timeout 300

run: build
	@$(if $(FRESH),root=$$(mktemp -d "$${TMPDIR:-/tmp}/tulo-XXXXXX") && echo "A new phone and store in $$root" \
		&& export TULO_HOME=$$root && ,)$(BUILD_DIR)/app/tulo_app --root $(ROOT) $(if $(SCRIPT),--script $(SCRIPT),) \
		$(if $(SHOTS),--shots $(SHOTS),) $(if $(ANSWERED),--answered $(ANSWERED),)

bench: export CCACHE_STATSLOG := $(abspath $(BENCH_DIR))/ccache.log
bench: bootstrap
	@if [ ! -f $(BENCH_DIR)/build.ninja ]; then \
		cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release; fi
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	@cmake --build $(BENCH_DIR) --target run_benchmarks

clean:
	@rm -rf $(BUILD_DIR) $(BENCH_DIR)

# The parsers fuzzed for a short, bounded time each (FUZZ_SECONDS), with clang and libFuzzer in their own build
# folder; not part of make test.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_FLAGS := -g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link
FUZZ_LINK_FLAGS := -fsanitize=address,undefined
fuzz:
	@bash scripts/bootstrap fuzz
	@if [ "$$(cat $(FUZZ_DIR)/fuzz-flags 2>/dev/null)" != "$(FUZZ_FLAGS) $(FUZZ_LINK_FLAGS)" ]; then \
		CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja \
		-DTULO_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" \
		"-DCMAKE_EXE_LINKER_FLAGS=$(FUZZ_LINK_FLAGS)" "-DCMAKE_SHARED_LINKER_FLAGS=$(FUZZ_LINK_FLAGS)" \
		&& echo "$(FUZZ_FLAGS) $(FUZZ_LINK_FLAGS)" > $(FUZZ_DIR)/fuzz-flags; fi
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@bash fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer in its own build folder; by hand, not in CI.
# GCC leaves a double cast out of an integer's range out of "undefined"; it is named on its own. The folder is
# configured again whenever the flags change.
SANITIZE_DIR ?= build-sanitize
SANITIZE_CHECKS := address,undefined,float-cast-overflow
# Code under the sanitizers runs several times slower: the tests' time limits stretch with it.
SANITIZE_TIME_SCALE := 3
SANITIZE_FLAGS := -g -O1 -fno-omit-frame-pointer -fsanitize=$(SANITIZE_CHECKS) \
	-fno-sanitize-recover=undefined,float-cast-overflow
sanitize: bootstrap
	@if [ "$$(cat $(SANITIZE_DIR)/sanitize-flags 2>/dev/null)" != "$(SANITIZE_FLAGS) $(SANITIZE_TIME_SCALE)" ]; then \
		cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTULO_TEST_TIME_SCALE=$(SANITIZE_TIME_SCALE) \
		"-DCMAKE_C_FLAGS=$(SANITIZE_FLAGS)" "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" \
		"-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=$(SANITIZE_CHECKS)" \
		"-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=$(SANITIZE_CHECKS)" \
		&& echo "$(SANITIZE_FLAGS) $(SANITIZE_TIME_SCALE)" > $(SANITIZE_DIR)/sanitize-flags; fi
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) --timeout 900
	@$(MAKE) --no-print-directory sanitize-soak

# The runner's soak on the sanitizer build: seeded random commands that paste and type into every field they find, so
# that a use-after-free a person's input reaches is found by a machine. SOAK_SEEDS runs at once, SOAK_COMMANDS each.
SOAK_SEEDS ?= 1 2 3
SOAK_COMMANDS ?= 2000
.PHONY: sanitize-soak
sanitize-soak:
	@bash scripts/bootstrap soak
	@printf '%s\n' $(SOAK_SEEDS) | xargs -P $(JOBS) -I SEED python3 scripts/soak SEED $(SOAK_COMMANDS) \
		--app $(SANITIZE_DIR)/app/tulo_app --max-minutes 60

# docs/failures.md: every request path the walks send timed out at its first send, and what the screen said (the walks
# run first, to log what they send); not part of make test, which holds a fixed sample of it.
failures: build
	@python3 scripts/failures -b $(BUILD_DIR) -j $(JOBS) --walks

# docs/forms.md: every screen the walks show with fields, typed into field by field without the return key, every
# other control pressed and the fields read after each, then sent as the walk sends it (the walks run first, to log
# their touches); not part of make test, which holds a fixed sample of it.
forms: build
	@python3 scripts/forms -b $(BUILD_DIR) -j $(JOBS) --walks

# Every screen of the runner walks of tests/app/scripts (WALKS="road cart" for some), $(JOBS) walks at a time, with a
# picture and a lint after every command: an index in $(BUILD_DIR)/gallery/index.html and a page for each walk, then
# checked in headless Chromium (`scripts/bootstrap gallery`); not part of make test.
WALKS ?=
gallery: build
	@bash scripts/bootstrap gallery
	@python3 scripts/gallery $(BUILD_DIR) -j $(JOBS) $(WALKS)
	@python3 scripts/gallery --check $(BUILD_DIR)
