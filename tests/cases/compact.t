-c: a line that holds directive groups that print nothing, and nothing else
but blanks, writes nothing, its line end included; every other line is
written as it always was.

### which lines -c takes out, from where it stands
b.txt is a.txt again, processed before -c.
--- file a.txt esc
<html>
<\\ var n = 1 >
  <\\ let m = 2 >\t<\\ let k = 3 >  
<\\ echo n >
<\\ echo "" >
<p><\\ let x = 1 ></p>
text <\\ let y = 1 >
<\\ let a = 1,
       b = 2 >
<\\ let z = 1 >  <!-- c -->

  <\\ open f = "a.txt", "r"; close f >
</html>
--- file b.txt
<\ let w = 1 >
<\ echo "" >
--- args
b.txt
-c
a.txt
--- out b.txt.html


--- out a.txt.html
<html>
1
<p></p>
text 
  <!-- c -->

</html>
--- stderr
Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded

### sections and loops under -c
A loop's end goes on in the line where its condition stands; text in a part
not taken writes nothing, so a line of it and groups is taken out too.
--- file a.txt
<ul>
<\ var i = 3 >
  <\ while 0 < i >
  <li><\ i ></li>
  <\ dec i; end >
</ul>
<\ if i == 1 >one<\ else >
<p>not one</p>
<\ end >
--- args
-c
a.txt
--- out a.txt.html
<ul>
  <li>3</li>
  <li>2</li>
  <li>1</li>
</ul>
<p>not one</p>
--- stderr
Warning. No rule file loaded

### an included document and a text rule's expansion have their own lines
The line of the inclusion prints, so it is written; the last line of the
included document, whose line end is the including line's, writes nothing,
and neither does that line end, unless the line wrote text before the
inclusion. A line with a rule call is written: it holds
more than groups.
--- file r.ryn
<menu($here)> = [<nav>
<\ if "$here" == "a" >
<b>A</b>
<\ else >
<a href="a.html">A</a>
<\ end >
</nav>]
<set($v)> = [<\ let v = "$v" >]
--- file inc.txt
<\ let q = 1 >
<b>inc</b>
<\ let r = 2 >
--- file quiet.txt
<\ let s = 1 >
--- file a.txt
  <\ inryn "inc.txt" >
x <\ inryn "quiet.txt" >
<menu(a)>
<menu(b)>
<set(x)>
end
--- args
-c
-r
r.ryn
a.txt
--- out a.txt.html
  <b>inc</b>
x 
<nav>
<b>A</b>
</nav>

<nav>
<a href="a.html">A</a>
</nav>


end

### a line is decided by what it holds: a call or an end tag that writes nothing keeps it
The blank in front of a call is held as in front of a group, and the line
that holds it is written all the same (in every build alike).
--- file r.ryn
<s> = [<\ echo "" >]
<e> = []
--- file d.txt
<\ echo "" ><s>
<\ echo "" ><e>
<\ echo "" > <s>
end
--- file t.txt
<\ echo "" ></b>
end
--- args
-c
-n
-r
r.ryn
d.txt
-t
t.txt
--- out d.txt.html


 
end
--- out t.txt.html

end

### text, a tag or a call on the line of an inclusion keeps its line end when the included last line is taken out
Only a line that holds nothing but the inclusion, silent groups and blanks
ends with its included last line; an included last line that writes text
is followed by the including line's own line end, an empty line when the
line holds nothing else.
--- file c.txt
a
<\ echo "" >
--- file t.txt
text
--- file r.ryn
<r> = [x
<\ echo "" >]
--- file a.txt
<b><\ inryn "c.txt" >
p<\ inryn "c.txt" >
<\ echo "" ><r>
<\ inryn "c.txt" >
<\ inryn "t.txt" >
</b>
--- args
-c
-r
r.ryn
a.txt
--- out a.txt.html
<b>a

pa

x

a
text

</b>

### a line at the edge of the output buffer is written or taken out as anywhere else
The output goes to the file in 256 KiB steps; the blanks of each line here
begin one to three bytes before such a step (UTF-8 under -u is kept whole
across the silent line of the rule's expansion).
--- file s1.txt noeol repeat=262142
a
--- file s1.txt

   <\ let x = 1 >
b
--- file s2.txt noeol repeat=262141
a
--- file s2.txt esc

 \t <\\ let x = 1 >
b
--- file p.txt noeol repeat=262142
a
--- file p.txt

   <\ echo 1 >
b
--- file q.ryn
<q> = [  <\ let y = 1 >]
--- file u.txt noeol repeat=262141
a
--- file u.txt esc

<\\ echo "\xc3" ><q><\\ echo "\xa9" >
b
--- args
-c
s1.txt
s2.txt
p.txt
-u
-r
q.ryn
u.txt
--- out s1.txt.html noeol repeat=262142
a
--- out s1.txt.html

b
--- out s2.txt.html noeol repeat=262141
a
--- out s2.txt.html

b
--- out p.txt.html noeol repeat=262142
a
--- out p.txt.html

   1
b
--- out u.txt.html noeol repeat=262141
a
--- out u.txt.html esc

\xc3\xa9
b
--- stderr
Warning. No rule file loaded
s1.txt:1:1. Warning. No rule file loaded
s2.txt:1:1. Warning. No rule file loaded

### silent lines at many edges of the output buffer
Three silent lines in every 9 bytes written (1 MiB in all): their blanks
meet the 256 KiB steps of the output at one offset or another.
--- file a.txt esc
<\\ var i = 0 >
<\\ while i < 120000 >
a
 \t <\\ inc i >
bc
\t  <\\ let q = 1 >
def
  \t<\\ let q = 2 >
<\\ end >
--- args
-c
a.txt
--- out a.txt.html repeat=120000
a
bc
def
--- stderr
Warning. No rule file loaded

### blanks longer than the output buffer are taken out with their line
A silent line is taken out whatever its length; the same blanks in front of a
group that prints are written whole.
--- file a.txt noeol repeat=270000
 
--- file a.txt
<\ let q = 1 >
x
--- file b.txt noeol repeat=270000
 
--- file b.txt
<\ echo q >
x
--- shared
--- args
-c
a.txt
b.txt
--- out a.txt.html
x
--- out b.txt.html noeol repeat=270000
 
--- out b.txt.html
1
x
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### a line is written once its blanks held pass 16 MiB
A loop whose line writes only blanks keeps them back up to 16 MiB, and its
line is taken out; one blank more and the line is written as it is, so
that what -c holds back stays bounded.
--- file d.txt noeol
<\ let n = 0 >
<\ while n < rounds; inc n >
--- file d.txt noeol repeat=4096
 
--- file d.txt
<\ end >
x
--- args
-c
-D
rounds=4096
-o
a.html
d.txt
-D
rounds=4097
-o
b.html
d.txt
--- out a.html
x
--- out b.html noeol repeat=16781312
 
--- out b.html

x
--- stderr
Warning. No rule file loaded
d.txt:1:1. Warning. No rule file loaded
