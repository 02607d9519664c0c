# make play     install what is missing, build, and open the game (ARGS="--fullscreen" passes flags)
# make test     the same, then run the tests; needs no display or sound device
# make build    only build, into build/release/
# make bench    measure every scene against its budget
# make screenshots  draw the pictures of the README into docs/screenshots/
# make monkey   let the monkey play every mode, half an hour on each of 20 seeds (PRESET=sanitize, ARGS="1 2 3")
# make format   lay the code out

PRESET ?= release
WERROR ?= OFF
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: build play test bench screenshots monkey format check-format configure packages clean

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: configure
	cmake --build $(BUILD) -j $(JOBS) --target blockabout
	$(BUILD)/blockabout $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target bench
	$(BUILD)/bench $(ARGS)

screenshots: configure
	cmake --build $(BUILD) -j $(JOBS) --target playtest
	tools/screenshots $(BUILD)/playtest docs/screenshots

monkey: configure
	cmake --build $(BUILD) -j $(JOBS) --target playtest
	tools/monkey-marathon --build $(BUILD) --jobs $(JOBS) $(ARGS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

configure: packages
	@cmake --preset $(PRESET) -DBLOCKABOUT_WERROR=$(WERROR) --log-level=WARNING >/dev/null

packages:
	@tools/install-packages

clean:
	rm -rf build
