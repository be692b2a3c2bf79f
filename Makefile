# The two commands: `make run` builds and starts the game, `make test` builds
# and runs every test. Both first install the Debian packages they need.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: run test build configure deps clean

run: build
	./$(BUILD)/tarvolen

test: deps
	cmake -S . -B $(BUILD) -G Ninja -DTARVOLEN_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)
	cd $(BUILD) && ctest --output-on-failure

build: configure
	cmake --build $(BUILD)

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

deps:
	./scripts/install-deps.sh

clean:
	rm -rf $(BUILD)
