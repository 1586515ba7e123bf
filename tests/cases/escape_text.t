-E: what a statement prints in text (echo, a variable named alone, a line of
a file variable) is escaped as esc escapes it, in HTML and XML mode; what an
inclusion writes, integers and echo's separator are written as before.
Without -E nothing changes (every other case runs without it).

### values printed in text, from a variable, a file variable and echo, are escaped; inclusions are not
--- file inc.html
x <y> & "z"
--- file data.txt
a
<b>&
--- file r.ryn
<show($v)> = [<i><\ echo "<" + "$v" + ">" ></i>]
--- file a.txt
<\ var t = "Tom & <b>\"Jerry\"</b>'s", n = -3 >
<h1><\ t ></h1><p><\ echo t, n, "a<b" ></p>
<\ open f = "data.txt", "r" ><\ f ><\ f ><\ close f >
<\ inhtml "inc.html" ><\ inryn "inc.html" ><show(x)>
end
--- args
-r
r.ryn
-E
a.txt
--- out a.txt.html

<h1>Tom &amp; &lt;b&gt;&quot;Jerry&quot;&lt;/b&gt;&#39;s</h1><p>Tom &amp; &lt;b&gt;&quot;Jerry&quot;&lt;/b&gt;&#39;s&nbsp;-3&nbsp;a&lt;b</p>
a
&lt;b&gt;&amp;

x <y> & "z"
x <y> & "z"
<i>&lt;x&gt;</i>

end

### -E with -a: every printed value is escaped once, for the place it lands in
--- table
-- in text, in attribute values and between attributes
   args -a -E
   file      |<\ var t = "a&b\"" ><a title="<\ t >" href=<\ t > <\ echo 'id="k"' >><\ t ></a>
   out       |<a title="a&amp;b&quot;" href=a&amp;b&quot; id="k">a&amp;b&quot;</a>
   stderr    |Warning. No rule file loaded
-- esc under -E escapes twice: it is for the pages written without it
   args -E
   file      |<\ echo esc "&" >
   out       |&amp;amp;
   stderr    |Warning. No rule file loaded
-- in text mode nothing is escaped
   args -t -E
   file      |<\ echo "<b>" >
   out       |<b>
   stderr    |Warning. No rule file loaded
-- under -x as in HTML, with numeric references for bytes 128-255 of a Latin-1 document
   args -x -E
   file esc  |<t><\\ echo "<\xe9>" ></t>
   out       |<t>&lt;&#233;&gt;</t>
   stderr    |Warning. No rule file loaded
