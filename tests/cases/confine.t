Confined mode (-s): the files that documents name must lie inside the folder
the run started in. Each case runs in the folder w of its scratch directory,
so that the files beside w are outside it and can be checked afterwards.
"Access denied" stands where "Can't open file" would, before anything is
opened or truncated.

### an absolute path is denied, even one into a folder that does not exist
--- file w/a.txt
<\inhtml "/nonexistent/x">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:27. Error! Access denied: '/nonexistent/x'
--- status 1

### a .. component is denied, even when the path comes back inside
--- file w/a.txt
<\intext "sub/../a.txt">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:25. Error! Access denied: 'sub/../a.txt'
--- status 1

### a file beside the folder is not copied
--- file secret.txt
secret
--- file w/a.txt
<\inhtml "../secret.txt">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:26. Error! Access denied: '../secret.txt'
--- status 1

### a processed inclusion is denied in the including text behind the path, after its progress message
--- file secret.txt
secret
--- file w/a.txt
<\inryn "../secret.txt">
--- cwd w
--- args
-s
-v
a.txt
--- out w/a.txt.html noeol
--- stderr
ryn 3.2
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:25. Including and processing html file '../secret.txt'
a.txt:1:25. Error! Access denied: '../secret.txt'
--- status 1

### a link pointing out of the folder is denied
--- file secret.txt
secret
--- link w/l.txt ../secret.txt
--- file w/a.txt
<\inbody "l.txt">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:18. Error! Access denied: 'l.txt'
--- status 1

### a link with an absolute target outside the folder is denied
--- link w/l.txt /dev/null
--- file w/a.txt
<\inhtml "l.txt">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:18. Error! Access denied: 'l.txt'
--- status 1

### a linked folder that leads out of the folder is denied
--- file secret.txt
secret
--- link w/d ..
--- file w/a.txt
<\inhtml "d/secret.txt">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:25. Error! Access denied: 'd/secret.txt'
--- status 1

### a chain of links is followed to its last link, which points out
--- file secret.txt
secret
--- link w/a1 sub/a2
--- link w/sub/a2 ../a3
--- link w/a3 ../secret.txt
--- file w/a.txt
<\inhtml "a1">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:15. Error! Access denied: 'a1'
--- status 1

### a loop of links is denied
--- link w/l1 l2
--- link w/l2 l1
--- file w/a.txt
<\inhtml "l1">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:15. Error! Access denied: 'l1'
--- status 1

### open for writing through a link to a file outside does not truncate it
--- file secret.txt
secret
--- link w/l.txt ../secret.txt
--- file w/a.txt
<\open f = "l.txt", "w">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- out secret.txt
secret
--- stderr
Warning. No rule file loaded
a.txt:1:25. Error! Access denied: 'l.txt'
--- status 1

### open for writing through a dangling link creates nothing outside
--- link w/out.txt ../victim.txt
--- file w/a.txt
<\open f = "out.txt", "w">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- missing victim.txt
--- stderr
Warning. No rule file loaded
a.txt:1:27. Error! Access denied: 'out.txt'
--- status 1

### open for appending through a linked folder creates nothing outside
--- dir o
--- link w/d ../o
--- file w/a.txt
<\open f = "d/new.txt", "a">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- missing o/new.txt
--- stderr
Warning. No rule file loaded
a.txt:1:29. Error! Access denied: 'd/new.txt'
--- status 1

### open for reading of a file outside is denied
--- file secret.txt
secret
--- file w/a.txt
<\open f = "../secret.txt", "r">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:33. Error! Access denied: '../secret.txt'
--- status 1

### a link that leaves the folder and comes back into it is denied
The walk never goes above the folder, not even on the way back in.
--- file w/x.txt
x
--- link w/l.txt ../w/x.txt
--- file w/a.txt
<\inhtml "l.txt">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:18. Error! Access denied: 'l.txt'
--- status 1

### a link with an absolute target is denied even when the target is inside
--- file w/x.txt
x
--- file w/a.txt
<\inhtml "abs.txt">
--- cwd w
--- args
-s
a.txt
--- link w/abs.txt /proc/self/cwd/x.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:20. Error! Access denied: 'abs.txt'
--- status 1

### only regular files are opened: a folder, or a file used as a folder, is denied
--- table
-- a file used as a folder
   args      -s
   file      |<\open f = "a.txt/y", "r">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:27. Error! Access denied: 'a.txt/y'
   status 1
-- a file named with a trailing slash, to read
   args      -s
   file      |<\inhtml "a.txt/">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:19. Error! Access denied: 'a.txt/'
   status 1
-- a file named with a trailing slash, to write
   args      -s
   file      |<\open f = "new.txt/", "w">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:28. Error! Can't open file 'new.txt/'
   status 1
-- a folder to read
   args      -s
   file      |<\intext ".">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! Access denied: '.'
   status 1
-- a folder to write
   args      -s
   file      |<\open f = "./", "w">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:22. Error! Access denied: './'
   status 1
-- the empty path names nothing
   args      -s
   file      |<\inhtml "">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:13. Error! Can't open file ''
   status 1

### a missing file whose folder is inside cannot be opened
--- file w/a.txt
<\inhtml "sub/none.txt">
--- dir w/sub
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:25. Error! Can't open file 'sub/none.txt'
--- status 1

### a missing file in a missing folder inside cannot be opened
--- file w/a.txt
<\open f = "nodir/x", "w">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:27. Error! Can't open file 'nodir/x'
--- status 1

### a missing file whose folder is outside is denied
--- dir o
--- link w/d ../o
--- file w/a.txt
<\inryn "d/none.txt">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:22. Error! Access denied: 'd/none.txt'
--- status 1

### open checks the mode before access
--- file w/a.txt
<\open f = "/x", "q">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:22. Error! Invalid file mode (r/w allowed): q
--- status 1

### open checks that the name is free before access
--- file w/b.txt
<\var f = 1; open f = "/x", "r">
--- cwd w
--- args
-s
b.txt
--- out w/b.txt.html noeol
--- stderr
Warning. No rule file loaded
b.txt:1:33. Error! Variable 'f' already defined
--- status 1

### a path holding a NUL byte still opens nothing
--- file w/x
must not be copied
--- file w/a.txt esc
<\\inhtml "x\0y">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr esc
Warning. No rule file loaded
a.txt:1:16. Error! Can't open file 'x\\x00y'
--- status 1

### an absolute path holding a NUL byte is denied
--- file w/a.txt esc
<\\inhtml "/x\0y">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr esc
Warning. No rule file loaded
a.txt:1:17. Error! Access denied: '/x\\x00y'
--- status 1

### allowed: nested folders, ./ and links that stay inside, for every inclusion and open
--- file w/sub/x.txt
x
--- file w/top.txt
top
--- link w/in.txt sub/x.txt
--- link w/sub/up.txt ../top.txt
--- link w/s2 sub
--- link w/sub/self .
--- link w/new.txt sub/made.txt
--- file w/a.txt
<\inryn "sub/x.txt"; inbody "./sub/./x.txt"; inhtml "in.txt"; intext "sub/up.txt">
<\inhtml "s2/self/self/x.txt"; open f = "new.txt", "w"; f = "made"; close f>
<\open g = "sub/fresh.txt", "a"; g = "fresh"; open h = "top.txt", "r"; h>
<\inhtml "a.txt.html">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html
x
 
x
<pre>
top

</pre>

x

top

x
 
x
<pre>
top

</pre>

x

top


--- out w/sub/made.txt
made
--- out w/sub/fresh.txt
fresh
--- stderr
Warning. No rule file loaded

### the folder is the one the run started in, reached through a link as well
--- file w/x.txt
x
--- link wl w
--- file w/a.txt
<\inhtml "x.txt">
--- cwd wl
--- args
-s
a.txt
--- out w/a.txt.html
x

--- stderr
Warning. No rule file loaded

### files on the command line are not confined: sources, rules, -o and -i outputs
--- file r.ryn
<b> = <strong>
--- file doc.txt
<b>doc</b>
--- dir w
--- cwd w
--- args
-s
-r
../r.ryn
-i
<b>i</b>
../i.html
-o
../o.html
../doc.txt
--- out i.html
<strong>i</strong>
--- out o.html
<strong>doc</strong>
--- missing doc.txt.html

### paths are confined only from -s on
--- file secret.txt
secret
--- file w/a.txt
<\inhtml "../secret.txt">
--- file w/b.txt
<\inhtml "../secret.txt">
--- cwd w
--- args
a.txt
-s
b.txt
--- out w/a.txt.html
secret

--- out w/b.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:26. Error! Access denied: '../secret.txt'
--- status 1

### a file found through an -I folder outside the working folder is the caller's and allowed
--- file inc/h.txt
<b>from inc</b>
--- file w/a.txt
<\inryn "h.txt"><\inhtml "h.txt">
--- cwd w
--- args
-s
-I
../inc
a.txt
--- out w/a.txt.html
<b>from inc</b>
<b>from inc</b>

--- stderr
Warning. No rule file loaded

### a path found through an -I folder may not hold a .. component either
--- file inc/sub/x.txt
inside
--- file inc/up.txt
outside
--- file w/a.txt
<\inhtml "sub/../up.txt">
--- cwd w
--- args
-s
-I
../inc
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:26. Error! Access denied: '../inc/sub/../up.txt'
--- status 1
