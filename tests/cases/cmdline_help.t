--help and --version: found before any argument is handled, skipping the
arguments of options; the text goes to standard output and the run ends with
status 0, having read, written and reported nothing.

### --version prints the version
--- args
--version
--- stdout
ryn 3.2

### --help prints the usage line and one line per option
--- args
--help
--- stdout esc
Usage:\t ryn [option] file1 [... [option] filen]
  -v               verbose: progress messages on standard error
  -t               text mode: bytes 128-255 kept, end tags dropped unchecked
  -h               HTML mode (default): bytes 128-255 in text become references
  -x               XML mode: every element closed, CDATA kept, numeric references
  -u               UTF-8 documents: well-formed UTF-8 in text is kept as it is
  -l               Latin-1 documents (default)
  -p               paragraph mode: text between blank lines wrapped in <p>
  -5               HTML5 markup: void elements, raw script/style, omitted end tags
  -n               inline text rules: no line end after an expansion's last line
  -c               compact: lines of silent directive groups and blanks leave nothing
  -a               directive groups in start tags and raw text, output escaped
  -E               escaped text: values printed in text escaped as esc does
  -m               trusted Markdown: raw HTML and every link kept under -s too
  -s               confined: files that documents name stay in this folder
  -r file          load the rules of a rule file
  -e               delete every rule loaded so far
  -o file          output file for the source files that follow
  -i string file   process string as a one-line document into file
  -D name[=value]  define a variable: integer, string, or 1 without a value
  -M file          write make dependencies to file when the run succeeds
  -d               write OUTPUT.d beside each output: what it was built from
  -j N             documents from here on run on their own, on N threads (0: all)
  -I folder        search folder for inclusions not in the working folder
  -w               where: notes under messages point at their cause
  --help           print this help
  --version        print the version

### the first of the two decides
--- args
--help
--version
--- stdout esc
Usage:\t ryn [option] file1 [... [option] filen]
  -v               verbose: progress messages on standard error
  -t               text mode: bytes 128-255 kept, end tags dropped unchecked
  -h               HTML mode (default): bytes 128-255 in text become references
  -x               XML mode: every element closed, CDATA kept, numeric references
  -u               UTF-8 documents: well-formed UTF-8 in text is kept as it is
  -l               Latin-1 documents (default)
  -p               paragraph mode: text between blank lines wrapped in <p>
  -5               HTML5 markup: void elements, raw script/style, omitted end tags
  -n               inline text rules: no line end after an expansion's last line
  -c               compact: lines of silent directive groups and blanks leave nothing
  -a               directive groups in start tags and raw text, output escaped
  -E               escaped text: values printed in text escaped as esc does
  -m               trusted Markdown: raw HTML and every link kept under -s too
  -s               confined: files that documents name stay in this folder
  -r file          load the rules of a rule file
  -e               delete every rule loaded so far
  -o file          output file for the source files that follow
  -i string file   process string as a one-line document into file
  -D name[=value]  define a variable: integer, string, or 1 without a value
  -M file          write make dependencies to file when the run succeeds
  -d               write OUTPUT.d beside each output: what it was built from
  -j N             documents from here on run on their own, on N threads (0: all)
  -I folder        search folder for inclusions not in the working folder
  -w               where: notes under messages point at their cause
  --help           print this help
  --version        print the version

### nothing before them is run: no banner, no rules, no document, no output
--- file a.txt
a
--- args
-v
-r
nope.ryn
a.txt
-M
deps.d
-D
bad name
--version
--- stdout
ryn 3.2
--- missing a.txt.html
--- missing deps.d

### the arguments that options take are skipped
-r, -o, -D, -M and -I take one argument, -i two; in these cases every --help
and --version is one of them, so the command line runs as usual.
--- args
-r
--help
--- stderr
--help:1:1. Error! Can't open file '--help'
--- status 1

### -D takes --help as a name
--- args
-D
--help
--- stderr
Error! Invalid variable name: '--help'
--- status 1

### -o and -i take --help and --version as names and strings
--- file a.txt
a
--- args
-o
--version
a.txt
-i
--help
--help
--- out --version
a
--- out --help
--help
--- stderr
Warning. No rule file loaded

### -I and -M take --help and --version as names
--- file a.txt
a
--- args
-I
--help
-M
--version
a.txt
--- out a.txt.html
a
--- out --version
a.txt.html: a.txt
--- stderr
Warning. No rule file loaded

### after the skipped arguments the next --version counts
--- args
-i
x
--help
-r
-o
--version
--- stdout
ryn 3.2
