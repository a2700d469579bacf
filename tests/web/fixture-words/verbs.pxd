go went gone
  see   saw  seen 
be was/were been
Zap zapped zapped
read read read extra
fast fasted fasted

fly flew