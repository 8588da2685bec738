# Front door: `make` builds, `make run` starts the program, `make test` runs every test.
BUILD ?= build
SAN_BUILD ?= build-san
CLANG_BUILD ?= build-clang
GENERATOR := Ninja
CMAKE_FLAGS ?=

.PHONY: all build program run test bench digits-exhaustive sanitize clang fuzz deps clean format \
	format-check

all: build

deps:
	@./.ci/install-deps

$(BUILD)/build.ninja:
	@./.ci/install-deps
	cmake -S . -B $(BUILD) -G $(GENERATOR) $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD)

# The program alone: what `make run` needs, without the tests and benchmarks.
program: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target kelmora

run: program
	./$(BUILD)/kelmora $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

bench: build
	./bench/session_bench.sh $(BUILD)
	./bench/file_tools_bench.py ./$(BUILD)/kelmora

digits-exhaustive: build
	./$(BUILD)/kelmora_digits_exhaustive

sanitize:
	@./.ci/install-deps
	cmake -S . -B $(SAN_BUILD) -G $(GENERATOR) -DKELMORA_SANITIZE=ON -DKELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && ctest --output-on-failure -j2

# The whole tree built by clang with warnings as errors, beside the g++ build.
clang:
	@./.ci/install-deps
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G $(GENERATOR) -DCMAKE_CXX_FLAGS=-Werror -DKELMORA_BENCH=OFF
	cmake --build $(CLANG_BUILD)

fuzz:
	./fuzz/run.sh 300

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(CLANG_BUILD) build-fuzz

SOURCES = $$(find src tests bench fuzz -name '*.cpp' -o -name '*.hpp')

format:
	clang-format -i $(SOURCES)

# Every source file as .clang-format writes it: fails on any difference and changes nothing
# (make format rewrites them).
format-check:
	clang-format --dry-run --Werror $(SOURCES)
