The include path (-I folder): relative paths of the four inclusions that name
no file from the working folder are looked up in the -I folders in order; the
path found is the one that messages show.

### the working folder comes first, then the first -I folder that holds the file
--- file h.txt noeol
cwd
--- file one/h.txt noeol
one
--- file one/n.txt noeol
one-n
--- file two/n.txt noeol
two-n
--- file two/m.txt noeol
two-m
--- file a.txt
<\ inryn "h.txt"; inryn "n.txt"; inryn "m.txt" >
--- args
-I
one
-I
two
a.txt
--- out a.txt.html
cwd
one-n
two-m

--- stderr
Warning. No rule file loaded

### every inclusion searches, a nested one too, and messages show the path found
--- file inc/body.html
<html><body>body</body></html>
--- file inc/raw.html noeol
<raw>
--- file inc/pre.txt noeol
a<b
--- file inc/outer.txt
outer <\ inryn "sub/inner.txt" >
--- file more/sub/inner.txt
inner <\ nope >
--- file a.txt
<\ inbody "body.html"; inhtml "raw.html"; intext "pre.txt"; inryn "outer.txt" >
--- args
-I
inc/
-I
more
-v
a.txt
--- out a.txt.html noeol
body
<raw><pre>
a&lt;b
</pre>
outer inner 
--- stderr
ryn 3.2
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:23. Including and processing html file 'inc/body.html'
a.txt:1:42. Including html file 'inc/raw.html'
a.txt:1:60. Including text file 'inc/pre.txt'
a.txt:1:80. Including and processing html file 'inc/outer.txt'
inc/outer.txt:1:33. Including and processing html file 'more/sub/inner.txt'
more/sub/inner.txt:1:14. Error! 'nope' is not a valid function or variable
--- status 1

### a file found nowhere is reported with the path as written
--- file inc/x.txt
x
--- file a.txt
<\ inryn "nope.txt" >
--- args
-I
inc
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:22. Error! Can't open file 'nope.txt'
--- status 1

### a copied file found nowhere is reported with the path as written
--- file a.txt
<\ intext "nope.txt" >
--- args
-I
inc
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:23. Error! Can't open file 'nope.txt'
--- status 1

### the folders apply to the documents after -I only
--- file inc/h.txt
h
--- file a.txt
<\ inryn "h.txt" >
--- args
a.txt
-I
inc
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:19. Error! Can't open file 'h.txt'
--- status 1

### open is not searched
--- file inc/data.txt
d
--- file a.txt
<\ open f = "data.txt", "r" >
--- args
-I
inc
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:30. Error! Can't open file 'data.txt'
--- status 1

### -I as the last argument is the usage error
--- args
-I
--- stderr esc
Error! Usage:\t ryn [option] file1 [... [option] filen]

--- status 1
