The markup pass: plain text, character references, comments, declarations,
processing instructions, pre blocks and the constructs after '<'.

### plain ASCII text is copied with a newline after every line
--- file a.txt noeol
a & b > "c" 'd'
last
--- args
a.txt
--- out a.txt.html
a & b > "c" 'd'
last
--- stderr
Warning. No rule file loaded

### high bytes
--- table
-- high bytes become character references in HTML mode
   file esc |\xa3\xa7\xb0\xe0\xe7\xe8\xe9\xec\xf2\xf9|\x80\xa0\xe4\xff after
   out      |&pound;&sect;&deg;&agrave;&ccedil;&egrave;&eacute;&igrave;&ograve;&ugrave;|&#128;&#160;&#228;&#255; after
   stderr   |Warning. No rule file loaded
-- high bytes are copied unchanged in text mode
   args -t
   file esc |\xe9\xe4\xff
   out esc  |\xe9\xe4\xff
   stderr   |Warning. No rule file loaded
-- high bytes inside tags, comments, declarations and pre are never converted
   file esc |<a title="\xe9">\xe9</a><!-- \xe9 --><!D \xe9><? \xe9 ?><pre>\xe9</pre>
   out esc  |<a title="\xe9">&eacute;</a><!-- \xe9 --><!D \xe9><? \xe9 ?><pre>\xe9</pre>
   stderr   |Warning. No rule file loaded

### declarations, processing instructions and comments pass through
--- file a.txt
<!DOCTYPE html>
<?xml version="1.0"?>
<!-- a-b -- c --->
<!---->x
< !-- y -->
<!-- multi
line <b> "unclosed -->
--- args
a.txt
--- out a.txt.html
<!DOCTYPE html>
<?xml version="1.0"?>
<!-- a-b -- c --->
<!---->x
<!-- y -->
<!-- multi
line <b> "unclosed -->
--- stderr
Warning. No rule file loaded

### the dashes that open a comment do not close it
--- file a.txt
<!-->a-->
<!--->b-->
--- args
a.txt
--- out a.txt.html
<!-->a-->
<!--->b-->
--- stderr
Warning. No rule file loaded

### a quote inside a declaration's first characters opens no quoted run
--- file a.txt
<!'x>y
<!-'>z
--- args
a.txt
--- out a.txt.html
<!'x>y
<!-'>z
--- stderr
Warning. No rule file loaded

### quoted attribute values
--- table
-- a quoted attribute value may hold '>' and escaped quotes
   file   |<a title="x>y" b='it\'s>'>t</a>
   out    |<a title="x>y" b='it\'s>'>t</a>
   stderr |Warning. No rule file loaded
-- two backslashes before a quote do not close the quoted run
   file   |<a c="\\">t</a>
   out    |<a c="\\">t</a>
   stderr |Warning. No rule file loaded
          |a.txt:2:1. Error! EOF inside a string
   status 1

### a quoted attribute value runs over line ends, with '>' at the start of a line
--- file a.txt
<a title="x
><b>
" b='
\'><i>'>t</a>
--- args
a.txt
--- out a.txt.html
<a title="x
><b>
" b='
\'><i>'>t</a>
--- stderr
Warning. No rule file loaded

### blanks and line ends between '<' and the name are dropped
--- file a.txt
a < b>x</b>
<
i>y</i>
--- args
a.txt
--- out a.txt.html
a <b>x</b>
<i>y</i>
--- stderr
Warning. No rule file loaded

### pre content is copied verbatim up to its end tag in any spacing
--- file a.txt
<pre class="x"><b> & <i>
</ PRE >after
<PRE></pre><pre>a</Pre>b</pre>
--- args
a.txt
--- out a.txt.html
<pre class="x"><b> & <i>
</pre>after
<PRE></pre><pre>a</Pre>b</pre>
--- stderr
Warning. No rule file loaded

### what may follow '<'
--- table
-- a name after '<' may begin with a digit, an underscore or a dot
   file      |<3>a</3><_x></_x><.y></.y>
   out       |<3>a</3><_x></_x><.y></.y>
   stderr    |Warning. No rule file loaded
-- a string or a parameter reference after '<' is no name
   file      |<"b">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:5. Error! Name expected instead of 'b'
   status 1

### a directive group with no statements writes nothing
--- file a.txt
a<\>b<\;;>c<\
>d
--- args
a.txt
--- out a.txt.html
abcd
--- stderr
Warning. No rule file loaded

### a '<' before a character that begins no construct
--- file lt-eq.txt
a <= b
--- args
lt-eq.txt
--- out lt-eq.txt.html noeol
a 
--- stderr
Warning. No rule file loaded
lt-eq.txt:1:5. Error! Name expected instead of '='
--- status 1

### the text ends inside a construct
--- table
-- a '<' at the very end of the text
   file noeol |a <
   out noeol  |a 
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! Name expected instead of ''
   status 1
-- the text ends inside a quoted attribute
   file       |<a href="x
   out        |<a href="x
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! EOF inside a string
   status 1
-- the text ends inside a tag outside quotes
   file       |<a href=x
   out        |<a href=x
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! EOF inside a string
   status 1
-- the text ends inside a comment
   file       |<!-- open
   out        |<!-- open
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! Invalid html comment tag
   status 1
-- the text ends right after '<!'
   file noeol |<!
   out        |<!
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! EOF inside a string
   status 1
-- the text ends inside a pre element
   file       |<pre>x
   out        |<pre>x
   stderr     |Warning. No rule file loaded
              |a.txt:2:1. Error! EOF inside a tag
   status 1

### an unclosed quote in the look-ahead after '</' inside pre warns and goes on
--- file a.txt
<pre></"x
</pre>
--- args
a.txt
--- out a.txt.html
<pre></"x
</pre>
--- stderr
Warning. No rule file loaded
a.txt:3:1. Warning. EOF inside a string

### end tags in text mode
--- table
-- end tags in text mode are dropped, start tags kept
   args -t
   file      |<b>x</b> <i>y</> </ u >z
   out       |<b>x <i>y z
   stderr    |Warning. No rule file loaded
-- in text mode an end tag must be a name or '</>'
   args -t
   file      |</"x">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! Name expected instead of 'x'
   status 1
-- in text mode an end tag's name must be followed by '>'
   args -t
   file      |</b c>
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:6. Error! '>' expected instead of 'c'
   status 1
-- in text mode an end tag cut by the end of the text passes silently
   args -t
   file      |x</b
   out noeol |x
   stderr    |Warning. No rule file loaded
