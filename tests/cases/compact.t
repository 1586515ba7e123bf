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

### blanks that would fill the output buffer alone are written, with their line
--- file a.txt noeol repeat=270000
 
--- file a.txt
<\ let q = 1 >
x
--- args
-c
a.txt
--- out a.txt.html noeol repeat=270000
 
--- out a.txt.html

x
--- stderr
Warning. No rule file loaded
