# The example site in one ryn run for its pages and one for the feed and the
# sitemap, on every core: make lists the outputs that are out of date in an
# argument file, one ryn run builds them with -j 0 and writes each output's
# dependency file beside it with -d (out/index.html.d), which make reads
# back. It builds the same files as the Makefile, which runs ryn once per
# page.
#   make -f batch.mk          build what is out of date
#   make -f batch.mk clean    remove $(OUT)
RYN ?= ../../build/release/ryn
OUT ?= ../../build/site
BASE ?= https://cafe.example.org/

PAGES := $(patsubst pages/%.txt,$(OUT)/%.html,$(wildcard pages/*.txt))
FEEDS := $(OUT)/feed.xml $(OUT)/sitemap.xml
# What is out of date, one argument a line: -o, the output, the source.
PAGES_TODO := $(OUT)/pages.todo
FEEDS_TODO := $(OUT)/feeds.todo

# build TODO OPTIONS: one run over the argument file TODO, when it lists
# anything. A failed run removes every output it listed, so that the next
# make builds them again; the list goes either way.
build = if [ -s $(1) ]; then \
	  $(RYN) $(2) -d -j 0 @$(1) || { sed -n '/^-o$$/{n;p;}' $(1) | xargs rm -f; rm -f $(1); exit 1; }; \
	fi; rm -f $(1)

all: $(PAGES) $(FEEDS)
	@$(call build,$(PAGES_TODO),-5 -u -n -c -w -a -I fragments -D base=$(BASE) -r layout.ryn)
	@$(call build,$(FEEDS_TODO),-x -u -n -c -w -a -D base=$(BASE) -r feeds/feeds.ryn)

# An output out of date is only listed here; the run in `all` builds it.
$(OUT)/%.html: pages/%.txt | $(OUT)
	@printf '%s\n' -o $@ $< >>$(PAGES_TODO)

$(OUT)/%.xml: feeds/%.txt | $(OUT)
	@printf '%s\n' -o $@ $< >>$(FEEDS_TODO)

$(OUT):
	mkdir -p $@

clean:
	rm -rf $(OUT)

.PHONY: all clean

# What each output was built from, as its last run recorded it.
-include $(PAGES:=.d) $(FEEDS:=.d)
