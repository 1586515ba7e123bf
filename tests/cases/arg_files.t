Argument files: `@file` stands for the arguments the file holds, one a line,
handled as if they stood in its place.

### an argument file's lines are arguments, options and source files alike
--- file a.txt
<b>x</b>
--- file b.txt
<i>y</i>
--- file r.ryn
<b> = <strong>
--- file pages
-o
one.html
a.txt
-i
<b>z</b>
two.html
-o
three.html
b.txt
--- args
-r
r.ryn
@pages
--- out one.html
<strong>x</strong>
--- out two.html
<strong>z</strong>
--- out three.html
<i>y</i>
--- missing a.txt.html

### a line is one argument as it stands, blanks and all; a CR before its line end goes with it
--- file args esc
-D\r\nv= a b \r\n-i\r\n[<\\v>]\r\nsp.html\r\n\r\n
--- args
@args
--- out sp.html
[ a b ]
--- stderr
Warning. No rule file loaded
:2:1. Error! Can't open file ''
--- status 1

### arguments of options are taken as they stand, and an option's argument may follow the file
--- file a.txt
a
--- file opts
-o
--- args
@opts
@out.html
a.txt
--- out @out.html
a
--- stderr
Warning. No rule file loaded

### argument files nest, and -M records every one read before an output
--- file a.txt
a
--- file b.txt
b
--- file outer
@inner
b.txt
--- file inner
a.txt
--- args
-M
deps
@outer
--- out deps
a.txt.html: a.txt outer inner
b.txt.html: b.txt outer inner

outer:
inner:
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### a source file whose name begins with @ is given with its folder
--- file @a.txt
a
--- args
./@a.txt
--- out ./@a.txt.html
a
--- stderr
Warning. No rule file loaded

### a missing argument file is an error naming it, after what came before it ran
--- file a.txt
a
--- args
a.txt
@nope
a.txt
--- out a.txt.html
a
--- stderr
Warning. No rule file loaded
a.txt:1:1. Error! Can't open file 'nope'
--- status 1

### argument files nest at most 8 deep
--- file loop
@loop
--- args
@loop
--- stderr
Error! Argument file 'loop' nested too deeply: maximum is 8
--- status 1

### --help in an argument file is the usage error: it would come too late
--- file h
--help
--- args
@h
--- stderr esc
Error! Usage:\t ryn [option] file1 [... [option] filen]\n
--- status 1

### confined mode does not apply to argument files: the command line is the caller's
--- dir site
--- file list
a.txt
--- file site/a.txt
a
--- cwd site
--- args
-s
@../list
--- out site/a.txt.html
a
--- stderr
Warning. No rule file loaded
