# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do everything on a fresh Debian 12 machine:
#   make run    builds the game and its assets and starts it from its working folder
#   make test   builds everything and runs the whole test suite
# and one makes the Debian package:
#   make deb    builds build-deb/quillbrook_<version>_<arch>.deb
BUILD ?= build
DEB_BUILD ?= build-deb
CMAKE_FLAGS ?=

.PHONY: run test build deps clean deb

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	@scripts/install-deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	@scripts/install-deps
	cmake --build $(BUILD)

run: build
	cd $(BUILD)/game && ./quillbrook

test: build
	ctest --test-dir $(BUILD) --output-on-failure

# The package is built in a tree of its own, installed below /usr, with Debian's compiler and
# linker flags alone (build type None, as Debian builds CMake packages: hardening included)
# and without the tests; CPack makes the .deb from the
# same install rules as `cmake --install`, and dpkg-shlibdeps finds its library dependencies.
deb:
	@scripts/install-deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
	  -DQB_BUILD_TESTS=OFF \
	  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build $(DEB_BUILD)
	rm -f $(DEB_BUILD)/quillbrook_*.deb
	cd $(DEB_BUILD) && cpack -G DEB
	@ls $(DEB_BUILD)/quillbrook_*.deb

clean:
	rm -rf $(BUILD) $(DEB_BUILD)
