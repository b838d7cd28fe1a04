# The two commands of the project: `make test` and `make run`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SCRIPT ?=

export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: test run build configure bootstrap clean

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake -S . -B $(BUILD_DIR) -G Ninja; fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

run: build
	@$(BUILD_DIR)/app/tulo_app $(if $(SCRIPT),--script $(SCRIPT),)

clean:
	@rm -rf $(BUILD_DIR)
