# The two commands a new user needs are `make run` and `make test`; both install
# what is missing first.
PREFIX ?= /usr/local
CMAKE_BUILD := build/cmake

.PHONY: setup build web host run test bench install clean

setup:
	@scripts/setup

web:
	npx vite build --logLevel warn

host:
	@cmake -S . -B $(CMAKE_BUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(CMAKE_BUILD)

build: setup
	@$(MAKE) --no-print-directory web host

run: build
	./build/folium

test: build
	@scripts/test-all

bench: build
	@scripts/bench

install: build
	cmake --install $(CMAKE_BUILD) --prefix $(PREFIX)
	-update-desktop-database $(PREFIX)/share/applications
	-update-mime-database $(PREFIX)/share/mime

clean:
	rm -rf build
