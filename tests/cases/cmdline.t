The command line: options handled left to right, output names, messages of
the run and their position prefixes, exit status.

### no arguments do nothing
--- status 0

### verbose first prints the banner without a position
--- file a.txt
hi
--- args
-v
a.txt
--- out a.txt.html
hi
--- stderr
ryn 3.2
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:1. Ok.

### verbose after a source file carries that file's position
--- file a.txt
hi
--- args
a.txt
-v
--- out a.txt.html
hi
--- stderr
Warning. No rule file loaded
a.txt:1:1. ryn 3.2
a.txt:1:1. Ok.

### the no-rule warning is given for every source file and carries the previous file's name
--- file a.txt
a
--- file b.txt
b
--- args
a.txt
b.txt
--- out a.txt.html
a
--- out b.txt.html
b
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### an output name given with -o applies to the files after it only
--- file a.txt
a
--- file b.txt
b
--- args
a.txt
-o
x.html
b.txt
--- out a.txt.html
a
--- out x.html
b
--- missing b.txt.html
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### every file after -o is written to the same name, the last one wins
--- file a.txt
a
--- file b.txt
b
--- args
-o
out.html
a.txt
b.txt
--- out out.html
b
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### -i writes its string to its own file and the -o name stays in force
--- file c.txt
c
--- args
-o
x.html
-i
a string
y.html
c.txt
--- out y.html
a string
--- out x.html
c
--- stderr
Warning. No rule file loaded

### two -i in a row each process their own string
--- args
-i
one
1.html
-i
two <b>x</b>
2.html
--- out 1.html
one
--- out 2.html
two <b>x</b>

### -i is verbose about its string and keeps the name of the last source file
--- file a.txt
a
--- args
-v
a.txt
-i
s
s.html
--- out s.html
s
--- stderr
ryn 3.2
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:1. Preprocessing on file s.html the string: s
a.txt:2:1. Ok.

### -o is verbose about the name it sets
--- file a.txt
a
--- args
-v
-o
x.html
a.txt
--- out x.html
a
--- stderr
ryn 3.2
Setting output file name to x.html
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file x.html
a.txt:1:1. Ok.

### text mode holds from -t until -h
--- file a.txt esc
\xe9
--- args
-t
a.txt
-o
b.html
a.txt
-h
-o
c.html
a.txt
--- out a.txt.html esc
\xe9
--- out b.html esc
\xe9
--- out c.html
&eacute;
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### an unknown option is a source file name
--- args
-z
--- stderr
Warning. No rule file loaded
-z:1:1. Error! Can't open file '-z'
--- status 1

### an option's argument is taken as it stands
--- file a.txt
a
--- args
-o
-v
a.txt
--- out -v
a
--- stderr
Warning. No rule file loaded

### a missing option argument is the usage error
--- args
-o
--- stderr esc
Error! Usage:\t ryn [option] file1 [... [option] filen]

--- status 1

### the usage error carries the name of the file processed before
--- file a.txt
a
--- args
a.txt
-r
--- out a.txt.html
a
--- stderr esc
Warning. No rule file loaded
a.txt:1:1. Error! Usage:\t ryn [option] file1 [... [option] filen]

--- status 1

### -i needs both of its arguments
--- args
-i
text
--- stderr esc
Error! Usage:\t ryn [option] file1 [... [option] filen]

--- status 1

### -r without a file to read ends the run
--- args
-r
nothing.ryn
--- stderr
nothing.ryn:1:1. Error! Can't open file 'nothing.ryn'
--- status 1

### an empty source file gives an empty output and the run goes on
--- file empty.txt noeol
--- file b.txt
b
--- args
empty.txt
b.txt
--- out empty.txt.html noeol
--- out b.txt.html
b
--- stderr
Warning. No rule file loaded
empty.txt:1:1. Warning. No rule file loaded

### a source may be its own output: it is read whole before the output opens
--- file a.txt esc
caf\xe9
--- args
-o
a.txt
a.txt
--- out a.txt
caf&eacute;
--- stderr
Warning. No rule file loaded

### an output that cannot be created ends the run
--- file a.txt
a
--- args
-o
no/such/dir.html
a.txt
b.txt
--- missing b.txt.html
--- stderr
Warning. No rule file loaded
a.txt:1:1. Error! Can't open file 'no/such/dir.html'
--- status 1

### a directory is not a source file
--- dir d
--- args
d
--- stderr
Warning. No rule file loaded
d:1:1. Error! Can't open file 'd'
--- status 1

### a write that fails at close is an I/O error, not a success
--- file a.txt
a
--- args
-o
/dev/full
a.txt
--- stderr
Warning. No rule file loaded
a.txt:2:1. Error! I/O error
--- status 1

### the first error stops the run: later files are not processed
--- file a.txt
a</b>
--- file b.txt
b
--- args
a.txt
b.txt
--- out a.txt.html noeol
a</
--- missing b.txt.html
--- stderr
Warning. No rule file loaded
a.txt:1:5. Warning. '</b>' without matching '<b>'
a.txt:1:5. Error! End tag </b> does not match its begin tag <>
--- status 1

### a read error while loading is an I/O error, not the end of the file
--- args
-o
x.html
/proc/self/mem
--- missing x.html
--- stderr
Warning. No rule file loaded
/proc/self/mem:1:1. Error! I/O error
--- status 1
