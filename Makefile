# Two commands for a fresh Debian machine: `make run` and `make test`.
BUILD ?= build
PACKAGES = cmake g++ make pkg-config qt6-base-dev libgl-dev libsqlite3-dev \
           fonts-ipafont-gothic qt6-translations-l10n googletest libgtest-dev \
           libcups2-dev chromium
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The program keeps the club's data in its own data folder (see README), never in $(BUILD).
run: build
	$(BUILD)/bin/skorvik32

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# The database layer timed against bare SQLite on a generated twenty-year
# history (made once, kept in $(BUILD)/bench); BENCH_ARGS="--only score" runs some;
# BENCH_SIZE=4 a history four times as long (kept beside the first).
BENCH_SIZE ?= 1
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target skorvik_bench
	$(BUILD)/bench/skorvik_bench --size $(BENCH_SIZE) $(BENCH_ARGS)

# The tests under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, in a build directory of their own; any report
# fails the test that caused it.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_JOBS ?= 6
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
.PHONY: sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
	  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(SANITIZE_BUILD) -j $(SANITIZE_JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan_suppressions.txt:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(SANITIZE_JOBS) --timeout 1200
