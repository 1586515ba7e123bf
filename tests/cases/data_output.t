output PATH: what the document writes from here on goes to the new output
PATH, processed as the document is, up to the next output statement or the
document's end; -M records each output as a target with the same
prerequisites.

### a page per distinct value, each recorded with the document's prerequisites
--- file posts.txt
Spring bread|bread, spring
Tea time|tea
Rye|bread
--- file tags.txt
<ul>
<\ for title, tags in "posts.txt", "|", distinct tags ", " ><li><\ tags ></li>
<\ end >
</ul>
<\ for title, tags in "posts.txt", "|", distinct tags ", ", count n >
<\ output "tag-" + tags + ".html" >
<h1><\ tags > (<\ n >)</h1>
<\ for t, tags2 in "posts.txt", "|", where tags2 ", " == tags; echo t + "; "; end >
<\ end >
--- args
-c
-M
tags.d
-o
tags.html
tags.txt
--- out tags.html
<ul>
<li>bread</li>
<li>spring</li>
<li>tea</li>
</ul>
--- out tag-bread.html
<h1>bread (2)</h1>
Spring bread; Rye; 
--- out tag-spring.html
<h1>spring (1)</h1>
Spring bread; 
--- out tag-tea.html
<h1>tea (1)</h1>
Tea time; 
--- out tags.d
tags.html tag-bread.html tag-spring.html tag-tea.html: tags.txt posts.txt

posts.txt:
--- stderr
Warning. No rule file loaded

### pages of an index, two records a page, in one pass over the data
--- file n.txt
a
b
c
--- file p.txt
<\ var k = 0 >
<\ for item in "n.txt", "|" >
<\ if k % 2 == 0; output "page" + string (k / 2 + 1) + ".html"; end; inc k >
<\ item >
<\ end >
--- args
-c
p.txt
--- out p.txt.html
--- out page1.html
a
b
--- out page2.html
c
--- stderr
Warning. No rule file loaded

### each output is a document: its end tags are checked, under -x its open elements end with it
The line of the statement ends in the new output; the bytes of the end tag
up to the mismatch stand, as in any document.
--- file f.txt
<feed>
<\ output "b.xml" >
<entry>
</feed>
--- args
-x
f.txt
--- out f.txt.html
<feed>
--- out b.xml esc noeol
\n<entry>\n</
--- stderr
Warning. No rule file loaded
f.txt:2:20. Warning. Tag <feed> is never closed
f.txt:4:7. Error! End tag </feed> does not match its begin tag <entry>
--- status 1

### what output refuses
--- table
-- under -s a path outside the start folder
   args      -s
   file      |<\output "../a.html">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:22. Error! Access denied: '../a.html'
   status 1
-- inside a tag, where the tag would be cut in two
   args      -a
   file      |<p class="<\output "b.html">">
   out noeol |<p class="
   stderr    |Warning. No rule file loaded
             |a.txt:1:29. Error! 'output' outside the text of a document
   status 1
-- a file that cannot be made
   file      |<\output "none/b.html">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:24. Error! Can't open file 'none/b.html'
   status 1
