# Front door: `make` builds, `make run` starts the program, `make test` runs every test.
BUILD ?= build
SAN_BUILD ?= build-san
GENERATOR := Ninja
CMAKE_FLAGS ?=

.PHONY: all build run test bench digits-exhaustive sanitize fuzz deps clean format

all: build

deps:
	@./.ci/install-deps

$(BUILD)/build.ninja:
	@./.ci/install-deps
	cmake -S . -B $(BUILD) -G $(GENERATOR) $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/kelmora $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

bench: build
	./bench/session_bench.sh $(BUILD)
	./bench/converter_bench.sh ./$(BUILD)/kelmora ./$(BUILD)/kelmora_shared

digits-exhaustive: build
	./$(BUILD)/kelmora_digits_exhaustive

sanitize:
	@./.ci/install-deps
	cmake -S . -B $(SAN_BUILD) -G $(GENERATOR) -DKELMORA_SANITIZE=ON -DKELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && ctest --output-on-failure -j2

fuzz:
	./fuzz/run.sh 300

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-fuzz

format:
	clang-format -i $$(find src tests bench fuzz -name '*.cpp' -o -name '*.hpp')
