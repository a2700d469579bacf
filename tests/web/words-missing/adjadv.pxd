good better best
bad worse worst
