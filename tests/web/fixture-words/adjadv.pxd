good better best
fast faster fastest
far farther/further farthest/furthest
ill worse worst
