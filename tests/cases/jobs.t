Independent documents (-j N): from -j on, each document starts from what
the command line has built up to its place and runs on its own; the run
writes what it would write with the documents one after another.

### each document starts from the command line's state and sees nothing of another
The first document defines v and leaves <b> open; the second defines v too,
which in one run would be an error, and closes nothing.
--- file r.ryn
<em2> = <em>
--- file a.txt
<\ var v = "a" ><b><\ v ><em2>x</em2>
--- file b.txt
<\ var v = w ><\ v ></b>
--- args
-r
r.ryn
-D
w=from-D
-j
2
a.txt
-D
w=later
b.txt
--- out a.txt.html
<b>a<em>x</em>
--- out b.txt.html noeol
later</
--- stderr
b.txt:1:24. Warning. '</b>' without matching '<b>'
b.txt:1:24. Error! End tag </b> does not match its begin tag <>
--- status 1

### messages come in command-line order, each document's together
--- file r.ryn
<x> = <span>
--- file a.txt
<p>
--- file b.txt
<x>b
--- file c.txt
<\ echo "c" >
--- args
-j
3
a.txt
-v
-r
r.ryn
b.txt
-i
<x>i
i.html
c.txt
--- out a.txt.html
<p>
--- out b.txt.html
<span>b
--- out i.html
<span>i
--- out c.txt.html
c
--- stderr
Warning. No rule file loaded
a.txt:1:1. ryn 3.2
r.ryn:1:1. Loading rules from file r.ryn
r.ryn:1:13. Rule x inserted.
b.txt:1:1. Preprocessing file b.txt into file b.txt.html
b.txt:1:3. Applying rule <x>
b.txt:1:1. Preprocessing on file i.html the string: <x>i
b.txt:1:3. Applying rule <x>
c.txt:1:1. Preprocessing file c.txt into file c.txt.html
c.txt:1:1. Ok.

### the first failing document decides: its messages are the last, the documents after it leave no file
The outputs of c and d would be written while b runs; they are removed, and
the error after them on the command line is never reached.
--- file a.txt
a
--- file b.txt
<\ nope >
--- file c.txt
c
--- file d.txt
<\ alsonot >
--- args
-j
4
-d
a.txt
b.txt
c.txt
d.txt
-r
missing.ryn
--- out a.txt.html
a
--- out a.txt.html.d
a.txt.html: a.txt
--- out b.txt.html noeol

--- missing b.txt.html.d
--- missing c.txt.html
--- missing c.txt.html.d
--- missing d.txt.html
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:8. Error! 'nope' is not a valid function or variable
--- status 1

### an error of the command line comes after the documents before it
--- file a.txt
a
--- file b.txt
b
--- args
-j
2
a.txt
b.txt
-r
missing.ryn
--- out a.txt.html
a
--- out b.txt.html
b
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
missing.ryn:1:1. Error! Can't open file 'missing.ryn'
--- status 1

### -M and -d under -j record what each output read, in command-line order
--- file r.ryn
<hdr> = [<\ inryn "head.txt" >]
--- file head.txt
h
--- file nav.txt
n
--- file a.txt
<hdr>a
--- file b.txt
<\ inryn "nav.txt" >b
--- file pages
-o
a.html
a.txt
-o
b.html
b.txt
--- args
-M
all.d
-r
r.ryn
-d
-j
2
@pages
-i
<\ inryn "nav.txt" >
s.html
--- out all.d
a.html: a.txt r.ryn pages head.txt
b.html: b.txt r.ryn pages nav.txt
s.html: r.ryn pages nav.txt

pages:
head.txt:
nav.txt:
--- out a.html.d
a.html: a.txt r.ryn head.txt

head.txt:
--- out b.html.d
b.html: b.txt r.ryn nav.txt

nav.txt:
--- out s.html.d
s.html: r.ryn nav.txt

nav.txt:
--- out a.html
h

a
--- out b.html
n
b
--- out s.html
n

--- status 0

### -s holds for documents under -j, the start folder being the run's
--- dir site
--- file site/a.txt
<\ inryn "../secret.txt" >
--- file site/b.txt
<\ inryn "part.txt" >
--- file site/part.txt
p
--- file secret.txt
s
--- cwd site
--- args
-s
-j
2
b.txt
a.txt
--- out site/b.txt.html
p

--- stderr
Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded
a.txt:1:27. Error! Access denied: '../secret.txt'
--- status 1

### an output named twice is written in command-line order: the last one wins
--- file a.txt
a
--- file b.txt
b
--- args
-j
2
-o
out.html
a.txt
b.txt
a.txt
b.txt
--- out out.html
b
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### rules loaded or deleted after documents of -j are in force for the documents after them
--- file r1.ryn
<x> = [one]
--- file r2.ryn
<x> = [two]
--- file a.txt
<x>
--- args
-j
2
-r
r1.ryn
-o
one.html
a.txt
-e
-r
r2.ryn
-o
two.html
a.txt
--- out one.html
one

--- out two.html
two

--- status 0

### the number of threads is a decimal number up to 64
--- args
-j
65
--- stderr
Error! Invalid number of threads: '65' (0 to 64)
--- status 1

### -j without its number is the usage error
--- args
-j
--- stderr esc
Error! Usage:\t ryn [option] file1 [... [option] filen]\n
--- status 1

### -j 0 runs one thread per processor
--- file a.txt
a
--- args
-j
0
a.txt
--- out a.txt.html
a
--- stderr
Warning. No rule file loaded
