A build without the Markdown library: the Markdown statements are refused
behind their argument, before any file is opened.

### each Markdown statement is refused
--- table
-- inmd
   file      |<\inmd "nope.md">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:18. Error! ryn was built without Markdown
   status 1
-- inmdbody
   file      |<\inmdbody "nope.md">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:22. Error! ryn was built without Markdown
   status 1
-- mdecho
   file      |<\mdecho "*x*">
   out noeol |
   stderr    |Warning. No rule file loaded
             |a.txt:1:16. Error! ryn was built without Markdown
   status 1
