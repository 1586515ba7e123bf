Start and end tags matched on the open-tag stack.

### start and end tags are matched
--- table
-- matched tags are copied unchanged
   file      |<html><body class="x"><b>x</b><I>y</I><i></i></body></html>
   out       |<html><body class="x"><b>x</b><I>y</I><i></i></body></html>
   stderr    |Warning. No rule file loaded
-- void names need no end tag, in lower case only
   file      |<br><hr class="x"><img src="a"><link><meta><BR><input></input></BR><p/></p>
   out       |<br><hr class="x"><img src="a"><link><meta><BR><input></input></BR><p/></p>
   stderr    |Warning. No rule file loaded
-- an end tag that does not close the innermost tag ends the run
   file      |<ul><li>a</ul>
   out noeol |<ul><li>a</
   stderr    |Warning. No rule file loaded
             |a.txt:1:14. Error! End tag </ul> does not match its begin tag <li>
   status 1
-- an end tag with a name and no open tag warns and ends the run
   file      |x</b>
   out noeol |x</
   stderr    |Warning. No rule file loaded
             |a.txt:1:5. Warning. '</b>' without matching '<b>'
             |a.txt:1:5. Error! End tag </b> does not match its begin tag <>
   status 1

### '</>' closes the innermost tag, or warns when none is open
--- file a.txt
<div><span>x</></>
</>
--- args
a.txt
--- out a.txt.html
<div><span>x</span></div>
</>
--- stderr
Warning. No rule file loaded
a.txt:2:4. Warning. '</>>' without matching '<>>'

### an end tag holds a name and nothing else
--- table
-- an end tag takes no attributes
   file      |<div></div class>
   out noeol |<div></
   stderr    |Warning. No rule file loaded
             |a.txt:1:17. Error! '>' expected instead of 'class'
   status 1
-- an end tag must name its tag
   file      |<div></"x">
   out noeol |<div></
   stderr    |Warning. No rule file loaded
             |a.txt:1:11. Error! '>' expected instead of 'x'
   status 1
-- an end tag cut by the end of the text
   file      |<div></div
   out noeol |<div></
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Error! '>' expected instead of 'div'
   status 1
-- a string cut by the end of the text inside an end tag
   file      |<div></"abc
   out noeol |<div></
   stderr    |Warning. No rule file loaded
             |a.txt:2:1. Warning. EOF inside a string
             |a.txt:2:1. Error! '>' expected instead of 'abc\x0a'
   status 1

### tags left open carry over to the next document of the run
--- file a.txt
<p>open
--- file b.txt
</p>closed
--- file c.txt
<p>again
--- file d.txt
</div>
--- shared
--- args
a.txt
b.txt
c.txt
d.txt
--- out a.txt.html
<p>open
--- out b.txt.html
</p>closed
--- out d.txt.html noeol
</
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded
c.txt:1:1. Warning. No rule file loaded
d.txt:1:6. Error! End tag </div> does not match its begin tag <p>
--- status 1

### blanks and line ends may stand inside an end tag
--- file a.txt
<b>x</
 b
>
--- args
a.txt
--- out a.txt.html
<b>x</b>
--- stderr
Warning. No rule file loaded

### end tags are matched across an -i string and later documents
--- file a.txt
</em>
--- shared
--- args
-i
<em>x
s.html
a.txt
--- out s.html
<em>x
--- out a.txt.html
</em>
--- stderr
Warning. No rule file loaded

### after an end tag the popped name is the last token's text
--- file d.txt noeol
<div></> <
--- args
d.txt
--- out d.txt.html noeol
<div></div> 
--- stderr
Warning. No rule file loaded
d.txt:2:1. Error! Name expected instead of 'div'
--- status 1

### an end tag with no tag open leaves the empty name as the last token's text
--- file d.txt noeol
</> <
--- args
d.txt
--- out d.txt.html noeol
</> 
--- stderr
Warning. No rule file loaded
d.txt:1:4. Warning. '</>>' without matching '<>>'
d.txt:2:1. Error! Name expected instead of ''
--- status 1

### an end tag cut after its name quotes the popped tag of the rule
--- file r.ryn
<box> = <div class="b">
--- file d.txt noeol
<box>x</box
--- args
-r
r.ryn
d.txt
--- out d.txt.html noeol
<div class="b">x</
--- stderr
d.txt:2:1. Error! '>' expected instead of 'div'
--- status 1

### a text rule's expansion ending in an end tag leaves the popped name behind
--- file r.ryn
<t> = [<b></>]
--- file d.txt noeol
<t> <
--- args
-r
r.ryn
d.txt
--- out d.txt.html noeol
<b></b>
 
--- stderr
d.txt:2:1. Error! Name expected instead of 'b'
--- status 1

### quoted values in long tags, across runs of sixteen bytes
Bytes that text and tags treat differently ('<', bytes 128-255) stand inside
quoted values far into a tag, so that a quote taken for the wrong one shows.
--- table
-- '>', '<' and high bytes inside both kinds of quotes are part of the tag
   file esc  |<a title="0123456789abcdef>\xe9<b>" href='0123456789>\xe9<i>'>x</a>
   out esc   |<a title="0123456789abcdef>\xe9<b>" href='0123456789>\xe9<i>'>x</a>
   stderr    |Warning. No rule file loaded
-- a backslash shields the quote after it
   file      |<a title="say \"0123456789abcdef>\" <b>">x</a>
   out       |<a title="say \"0123456789abcdef>\" <b>">x</a>
   stderr    |Warning. No rule file loaded
-- under -5 the quote after a backslash closes the value
   args -5
   file      |<a title="say \"0123456789abcdef>\" <b>">x</a>
   out noeol |<a title="say \"0123456789abcdef>\" <b>">x</
   stderr    |Warning. No rule file loaded
             |a.txt:1:46. Error! End tag </a> does not match its begin tag <b>
   status 1
-- a backslash that ends one run of sixteen bytes shields the quote that begins the next
   file esc  |<p title='0123456\\'>\xe9'>x</p> 0123456789
   out esc   |<p title='0123456\\'>\xe9'>x</p> 0123456789
   stderr    |Warning. No rule file loaded
-- under -5 that quote closes the value, and the tag ends at the '>' after it
   args -5
   file esc  |<p title='0123456\\'>\xe9'>x</p> 0123456789
   out       |<p title='0123456\'>&eacute;'>x</p> 0123456789
   stderr    |Warning. No rule file loaded
-- under -5 a long tag closed by "/>" after a quoted '>' opens nothing
   args -5
   file      |<div class="0123456789abcdef" data-x='>'/>x</div>
   out noeol |<div class="0123456789abcdef" data-x='>'/>x</
   stderr    |Warning. No rule file loaded
             |a.txt:1:49. Warning. '</div>' without matching '<div>'
             |a.txt:1:49. Error! End tag </div> does not match its begin tag <>
   status 1

### the last tag before a '<' at the end of the text is the last token's text
--- table
-- a start tag leaves its name
   file noeol |<!-- c --><b class="x">y <
   out noeol  |<!-- c --><b class="x">y 
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! Name expected instead of 'b'
   status 1
-- an end tag leaves its '>'
   file noeol |<!-- c --><i><b title="a>b">y</b> <
   out noeol  |<!-- c --><i><b title="a>b">y</b> 
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! Name expected instead of '>'
   status 1
