for NAME in files PATTERN {, CLAUSE}: a round for each file of a folder whose
name matches the pattern, in byte order of the names; with "header PREFIX"
each file's header keys are fields too. header PREFIX = PATH {, KEY [= DEFAULT]}
reads one file's header into variables. A file whose header was read is
included by inhtml from its body on.

### the files of a folder that match, in byte order: no hidden file, no folder, no recursion
--- file posts/b.md
--- file posts/a.md
--- file posts/B.md
--- file posts/.hidden.md
--- file posts/a.txt
--- file posts/c2.md
--- file posts/sub/d.md
--- dir posts/e.md
--- link posts/link.md a.md
--- file l.txt
<\ for f in files "posts/*.md"; echo f + " "; end >
<\ for f in files "posts/[ab].*"; echo f + " "; end >
<\ for f in files "posts/??.md"; echo f + " "; end >
<\ for f in files "posts/*.html"; echo f + " "; end >
--- args
l.txt
--- out l.txt.html
posts/B.md posts/a.md posts/b.md posts/c2.md posts/link.md 
posts/a.md posts/a.txt posts/b.md 
posts/c2.md 

--- stderr
Warning. No rule file loaded

### headers of posts sorted newest first, each body included without its header
One post has its header between two '---' lines; a key that a file lacks is
"" in the loop.
--- file posts/one.md
title: Spring bread
date: 2025-03-01

The first *post*.
--- file posts/two.md esc noeol
---\r\ntitle: Tea & cake\r\ndate: 2025-04-02\r\n---\r\nThe second.\r\n
--- file posts/zero.md
date: 2025-01-01

# No title
--- file i.txt
<\ for f in files "posts/*.md", header p., by p.date desc >
<h2><\ echo esc p.title ></h2><\ echo "(" + p.date + ")" >
<\ inhtml f; end >
--- args
-c
-M
i.d
i.txt
--- out i.txt.html esc
<h2>Tea &amp; cake</h2>(2025-04-02)\nThe second.\r\n\n<h2>Spring bread</h2>(2025-03-01)\nThe first *post*.\n\n<h2></h2>(2025-01-01)\n# No title\n
--- out i.d
i.txt.html: i.txt posts/one.md posts/two.md posts/zero.md

posts/one.md:
posts/two.md:
posts/zero.md:
--- stderr
Warning. No rule file loaded

### a key that a loop sorts by must be in every header
--- file posts/one.md
date: 2025-03-01
--- file posts/two.md
title: x
--- file i.txt
<\ for f in files "posts/*.md", header p., by p.date; end >
--- args
i.txt
--- out i.txt.html
--- stderr
Warning. No rule file loaded
i.txt:1:54. Error! No key 'date' in the header of 'posts/two.md'
--- status 1

### the header statement: every key under the prefix, a default for a missing one
A '-' of a key is '_' in the variable's name.
--- file post.md
title: Hello
tags: a, b
last-modified: 2026-01-02

Body
--- file h.txt
<\ header post_ = "post.md", title, last_modified, draft = "no"; echo post_title, post_tags, post_last_modified, post_draft; inhtml "post.md" >
--- args
h.txt
--- out h.txt.html
Hello&nbsp;a, b&nbsp;2026-01-02&nbsp;noBody

--- stderr
Warning. No rule file loaded

### an empty file has no header: each key named takes its default, and inhtml copies it whole
--- file empty.md
--- file plain.md
# No header here
--- file e.txt
<\ header p. = "empty.md", title = "Untitled"; echo p.title; header q. = "plain.md", title = "-"; echo q.title; inhtml "plain.md" >
--- args
e.txt
--- out e.txt.html
Untitled-# No header here

--- stderr
Warning. No rule file loaded

### a key that the header does not hold, without a default
--- file p.md
title: x
--- file a.txt
<\header p = "p.md", title, date>
--- args
a.txt
--- out a.txt.html
--- stderr
Warning. No rule file loaded
a.txt:1:34. Error! No key 'date' in the header of 'p.md'
--- status 1

### header and listing errors one a line
--- table
-- a file that is not there
   file      |<\header p = "none.md">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:24. Error! Can't open file 'none.md'
   status 1
-- a folder that is not there
   file      |<\for f in files "none/*.md"; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:30. Error! Can't open folder 'none'
   status 1
-- a pattern in a folder's name
   file      |<\for f in files "p*/*.md"; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:28. Error! Invalid pattern: 'p*/*.md'
   status 1
-- one name only for the files of a folder
   file      |<\for f, g in files "*.md"; end>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:28. Error! One name expected for the files of a folder
   status 1

### under -s the folder and the files read lie inside the start folder
--- dir w
--- file w/posts/a.md
title: in
--- file outside/b.md
title: out
--- link w/up ../outside
--- file w/in.txt
<\ for f in files "posts/*.md", header p.; echo p.title; end >
--- file w/out.txt
<\ for f in files "up/*.md"; echo f; end >
--- file w/dots.txt
<\ for f in files "../outside/*.md"; echo f; end >
--- cwd w
--- args
-s
in.txt
out.txt
--- out w/in.txt.html
in
--- stderr
Warning. No rule file loaded
in.txt:1:1. Warning. No rule file loaded
out.txt:1:29. Error! Access denied: 'up'
--- status 1

### under -s a path with '..' is refused
--- file w/dots.txt
<\ for f in files "../outside/*.md"; echo f; end >
--- file outside/b.md
--- cwd w
--- args
-s
dots.txt
--- stderr
Warning. No rule file loaded
dots.txt:1:37. Error! Access denied: '../outside'
--- status 1

### under -s a data file outside the start folder is refused
--- file w/h.txt
<\ header p. = "post.md"; echo p.title >
--- file w/post.md
title: Hello
--- file w/r.txt
<\ for a, b in "../data.txt", "|"; end >
--- file data.txt
a|b
--- cwd w
--- args
h.txt
-s
r.txt
--- out w/h.txt.html
Hello
--- stderr
Warning. No rule file loaded
h.txt:1:1. Warning. No rule file loaded
r.txt:1:35. Error! Access denied: '../data.txt'
--- status 1

### -M records the file that a header statement reads, under -s too
--- file w/post.md
title: Hello
--- file w/h.txt
<\ header p. = "post.md"; echo p.title >
--- cwd w
--- args
-s
-M
deps.d
h.txt
--- out w/deps.d
h.txt.html: h.txt post.md

post.md:
--- out w/h.txt.html
Hello
--- stderr
Warning. No rule file loaded
