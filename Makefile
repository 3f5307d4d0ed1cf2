# Two commands for a fresh Debian machine: `make run` and `make test`.
BUILD ?= build
PACKAGES = cmake g++ make pkg-config qt6-base-dev libgl-dev libsqlite3-dev \
           fonts-ipafont-gothic qt6-translations-l10n googletest libgtest-dev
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

run: build
	cd $(BUILD)/bin && ./skorvik32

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
