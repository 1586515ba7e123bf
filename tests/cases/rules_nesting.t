Rule calls nest through their expansions up to a bound; deeper is an error
in the calling context, and the output written so far stays.

### a rule calling itself stops at the nesting bound
--- file r.txt
<r> = [x<r>]
--- file a.txt
<r>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol repeat=1000
x
--- stderr
a.txt:1:4. Error! Rule <r> nested too deeply: maximum is 1000
--- status 1

### two rules calling each other stop at the nesting bound
--- file r.txt
<a($n)> = [<b
(".$n")>]
<b($n)> = [$n<a(x)>]
--- file a.txt
go <b(0)>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol
go 0
--- out a.txt.html noeol repeat=499
.x
--- stderr
a.txt:1:3. Error! Rule <b> nested too deeply: maximum is 1000
--- status 1

### tag rules do not count as nesting
--- file r.txt
<r> = [<i><r>]
<i> = <em>
--- file a.txt
<r>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol repeat=1000
<em>
--- stderr
a.txt:1:6. Error! Rule <r> nested too deeply: maximum is 1000
--- status 1
